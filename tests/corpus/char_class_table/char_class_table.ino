// The character classes of a few codes, one row per code: punct, blank,
// space, graph, printable, control, ascii, alphanumeric.
void setup() {
  Serial.begin(9600);
  int probe[] = {32, 9, 10, 13, 58, 44, 126, 127, 31, -5, 128, 95, 33};
  for (int i = 0; i < 13; i++) {
    int c = probe[i];
    Serial.print(c); Serial.print(' ');
    Serial.print(isPunct(c)); Serial.print(isWhitespace(c)); Serial.print(isSpace(c));
    Serial.print(isGraph(c)); Serial.print(isPrintable(c)); Serial.print(isControl(c));
    Serial.print(isAscii(c)); Serial.println(isAlphaNumeric(c));
  }
}
void loop() {}
