// One value in every base Serial can print.
int values[] = {0, 7, 8, 33, 100, 255, 1000};

void setup() {
  Serial.begin(9600);
  Serial.println("dec\thex\toct\tbin");
  for (int i = 0; i < 7; i++) {
    Serial.print(values[i], DEC);
    Serial.print('\t');
    Serial.print(values[i], HEX);
    Serial.print('\t');
    Serial.print(values[i], OCT);
    Serial.print('\t');
    Serial.println(values[i], BIN);
  }
  Serial.print(33, OCT);
  Serial.print(' ');
  Serial.println(8, OCT);
  Serial.println(0xABCD, HEX);
  Serial.println(65535U, BIN);
  byte b = 0x0A;
  Serial.print("0x");
  if (b < 16) Serial.print('0');
  Serial.println(b, HEX);
}

void loop() {}
