// Characters as numbers: digits, letters and a Caesar cipher.
void setup() {
  Serial.begin(9600);
  char digit = '7';
  Serial.println(digit);
  Serial.println(digit - '0');
  Serial.println('A' + 1);
  char next = 'A' + 1;
  Serial.println(next);
  Serial.println((char)('a' + 2));

  char text[] = "Arduino 42";
  int length = strlen(text);
  int value = 0;
  for (int i = 0; i < length; i++) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    }
  }
  Serial.print("number inside: ");
  Serial.println(value);

  char shifted[11];
  for (int i = 0; i < length; i++) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') {
      c = (c - 'a' + 3) % 26 + 'a';
    } else if (c >= 'A' && c <= 'Z') {
      c = (c - 'A' + 3) % 26 + 'A';
    }
    shifted[i] = c;
  }
  shifted[length] = 0;
  Serial.println(shifted);

  char lower = 'q';
  char upper = lower - 32;
  Serial.println(upper);
  Serial.println(upper + 0);

  int code = 'Z';
  Serial.println(code);
  byte raw = 'z';
  Serial.println(raw);
  char hexDigit = 11 < 10 ? '0' + 11 : 'A' + 11 - 10;
  Serial.println(hexDigit);
}

void loop() {
}
