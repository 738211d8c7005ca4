// Collects serial input in serialEvent() and handles each complete line
// in loop(), the way the Arduino example does.
String inputLine = "";
bool lineComplete = false;
int linesHandled = 0;

void setup() {
  Serial.begin(9600);
  inputLine.reserve(32);
  Serial.println("ready");
}

void loop() {
  if (lineComplete) {
    linesHandled++;
    Serial.print("line ");
    Serial.print(linesHandled);
    Serial.print(": ");
    Serial.print(inputLine);
    Serial.print(" (");
    Serial.print(inputLine.length());
    Serial.println(" chars)");
    inputLine = "";
    lineComplete = false;
  }
}

void serialEvent() {
  while (Serial.available() && !lineComplete) {
    char c = (char)Serial.read();
    if (c == '\n') {
      lineComplete = true;
    } else {
      inputLine += c;
    }
  }
}
