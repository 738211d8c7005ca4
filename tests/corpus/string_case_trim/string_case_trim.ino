// Cleans up names typed on Serial: trims them, fixes their case, and
// answers yes/no questions whatever their case.
String capitalised(String word) {
  word.toLowerCase();
  String first = word.substring(0, 1);
  first.toUpperCase();
  return first + word.substring(1);
}

void setup() {
  Serial.begin(9600);
  String title = "Pinwright String Demo";
  String upper = title;
  upper.toUpperCase();
  String lower = title;
  lower.toLowerCase();
  Serial.println(upper);
  Serial.println(lower);
  Serial.println(title);

  String padded = "  \t  spaced out \r\n";
  Serial.println(padded.length());
  padded.trim();
  Serial.println("[" + padded + "]");
  Serial.println(padded.length());

  String noisy = "--a--b--";
  noisy.replace("--", "-");
  Serial.println(noisy);
  noisy.replace('-', '_');
  Serial.println(noisy);
  noisy.remove(0, 1);
  Serial.println(noisy);
  noisy.remove(3);
  Serial.println(noisy);

  for (int i = 0; i < 3; i++) {
    String name = Serial.readStringUntil(',');
    name.trim();
    Serial.println("<" + capitalised(name) + ">");
  }
  String answer = Serial.readStringUntil('\n');
  answer.trim();
  if (answer.equalsIgnoreCase("YES")) {
    Serial.println("confirmed");
  } else {
    Serial.println("declined: " + answer);
  }
  String temperature = Serial.readString();
  temperature.trim();
  Serial.println(temperature.toFloat() + 0.5);
  Serial.println(temperature.toInt());
}

void loop() {
}
