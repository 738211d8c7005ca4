// A small chart of character codes.
void setup() {
  Serial.begin(115200);
  Serial.println("ASCII codes from '0' to 'Z'");
  for (int code = '0'; code <= 'Z'; code += 3) {
    Serial.write(code);
    Serial.print(" dec ");
    Serial.print(code);
    Serial.print(" hex ");
    Serial.print(code, HEX);
    Serial.print(" bin ");
    Serial.println(code, BIN);
  }
}

void loop() {
}
