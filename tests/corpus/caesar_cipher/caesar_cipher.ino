// Encodes and decodes a message with a Caesar shift.
void shiftText(char *s, int shift) {
  for (int i = 0; s[i] != '\0'; i++) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') s[i] = 'A' + (c - 'A' + shift + 26) % 26;
    else if (c >= 'a' && c <= 'z') s[i] = 'a' + (c - 'a' + shift + 26) % 26;
  }
}

void setup() {
  Serial.begin(9600);
  char msg[] = "Meet me at the Lab, 9pm!";
  Serial.println(msg);
  shiftText(msg, 3);
  Serial.println(msg);
  shiftText(msg, -3);
  Serial.println(msg);
  char rot[] = "Uryyb";
  shiftText(rot, 13);
  Serial.println(rot);
}

void loop() {}
