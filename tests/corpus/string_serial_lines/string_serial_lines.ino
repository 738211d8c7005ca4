// Collects Serial characters into a String until a newline, then reads the line.
String inputString = "";
bool stringComplete = false;
int lines = 0;

void setup() {
  Serial.begin(9600);
  inputString.reserve(200);
}

void loop() {
  while (Serial.available()) {
    char inChar = (char)Serial.read();
    inputString += inChar;
    if (inChar == '\n') {
      stringComplete = true;
      break;
    }
  }
  if (stringComplete) {
    lines++;
    Serial.print(lines);
    Serial.print(": ");
    Serial.print(inputString);
    inputString.trim();
    Serial.print("len ");
    Serial.println(inputString.length());
    if (inputString.startsWith("T=")) {
      float t = inputString.substring(2).toFloat();
      String msg = String("T=") + t + "C";
      Serial.println(msg);
      Serial.println("twice: " + String(t * 2, 1));
    }
    inputString = "";
    stringComplete = false;
  }
}
