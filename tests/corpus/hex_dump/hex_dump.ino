// A hex dump of a small memory image, sixteen bytes a row.
byte image[40];

void printHex2(byte b) {
  if (b < 16) Serial.print('0');
  Serial.print(b, HEX);
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 40; i++) {
    image[i] = (i * 37 + 11) % 256;
  }
  for (int row = 0; row < 40; row += 16) {
    if (row < 0x10) Serial.print("000");
    else Serial.print("00");
    Serial.print(row, HEX);
    Serial.print(": ");
    for (int k = 0; k < 16 && row + k < 40; k++) {
      printHex2(image[row + k]);
      Serial.print(' ');
    }
    Serial.println();
  }
  int checksum = 0;
  for (int i = 0; i < 40; i++) checksum = checksum ^ image[i];
  Serial.print("xor=0x");
  Serial.println(checksum, HEX);
  Serial.print("bits=");
  Serial.println(checksum, BIN);
}

void loop() {
}
