// Echoes what arrives in capitals and counts letters and spaces.
int letters = 0;
int spaces = 0;

void setup() {
  Serial.begin(9600);
}

void loop() {
  if (Serial.available() > 0) {
    char c = Serial.read();
    if (c >= 'a' && c <= 'z') {
      c = c - 'a' + 'A';
      letters++;
    } else if (c == ' ') {
      spaces++;
    }
    if (c == '\n') {
      Serial.println();
      Serial.print(letters);
      Serial.print(" letters, ");
      Serial.print(spaces);
      Serial.println(" spaces");
    } else {
      Serial.print(c);
    }
  }
}
