// Builds status texts, file names and number formats out of Strings.
String deviceName = "Sensor";

String fileName(int index) {
  return "log" + String(index) + ".txt";
}

String padded(String text, int width) {
  while (text.length() < width) {
    text = "0" + text;
  }
  return text;
}

void setup() {
  Serial.begin(9600);
  String greeting = "Hello" + String(", ") + deviceName;
  Serial.println(greeting);

  String line = "reading: ";
  line += 42;
  line += ' ';
  line += 3.14159;
  line += " V";
  Serial.println(line);
  Serial.println(line.length());

  for (int i = 1; i <= 3; i++) {
    Serial.println(fileName(i));
  }
  String path = deviceName + "/" + fileName(7);
  Serial.println(path);

  Serial.println(String(255, HEX));
  Serial.println(String(255, BIN));
  Serial.println(String(8, OCT));
  Serial.println(String(-42));
  Serial.println(String(3.14159, 3));
  Serial.println(String(2.5));
  Serial.println(String(1234.5678, 0));

  int raw = -1;
  Serial.println("raw=0x" + String(raw, HEX));
  long big = 123456789;
  Serial.println("big=" + String(big) + " hex=" + String(big, HEX));

  String hex = String(48879, HEX);
  hex.toUpperCase();
  Serial.println("0x" + hex);
  Serial.println(padded(String(5, BIN), 8));

  int count = 9;
  String counted = String(count++);
  Serial.println(counted + " then " + count);
  Serial.println("next " + String(count++, HEX) + " then " + count);

  String serial = "SN-0042";
  Serial.println("serial " + serial + " next " + String(serial.substring(3).toInt() + 1));

  String message;
  message.reserve(32);
  message.concat("temp=");
  message.concat(21);
  message.concat('C');
  Serial.println(message);

  String a = "apple";
  String b = "banana";
  Serial.println(a == "apple");
  Serial.println(a != b);
  Serial.println(a < b);
  Serial.println(a.compareTo(b));
  Serial.println(b.compareTo(a));
}

void loop() {
}
