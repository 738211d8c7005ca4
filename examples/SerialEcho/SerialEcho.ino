// Echoes every character typed into the Serial input box, one line per
// newline. Headless: pinwright-cli run SerialEcho.ino --serial-in "hello\nworld\n"

int received = 0;

void setup() {
  Serial.begin(9600);
  Serial.println("Type something:");
}

void loop() {
  if (Serial.available() > 0) {
    char c = Serial.read();
    received++;
    if (c == '\n') {
      Serial.println();
    } else {
      Serial.print("[");
      Serial.write(c);
      Serial.print("]");
    }
  }
}
