// Writes a few registers of an SPI chip and reads its status back; with no
// chip on the bus every reply is 0.
#include <SPI.h>

const int CHIP_SELECT = 10;

byte writeRegister(byte reg, byte value) {
  digitalWrite(CHIP_SELECT, LOW);
  SPI.transfer(reg);
  byte reply = SPI.transfer(value);
  digitalWrite(CHIP_SELECT, HIGH);
  return reply;
}

void setup() {
  Serial.begin(9600);
  SPI.begin();
  Serial.print("chip select after begin: ");
  Serial.println(digitalRead(CHIP_SELECT));
  SPI.setBitOrder(MSBFIRST);
  SPI.setDataMode(SPI_MODE0);
  for (byte reg = 1; reg <= 4; reg++) {
    byte reply = writeRegister(reg, reg * 16);
    Serial.print("register ");
    Serial.print(reg);
    Serial.print(" reply ");
    Serial.println(reply);
  }
  unsigned int word16 = SPI.transfer16(0xBEEF);
  Serial.print("16-bit reply: ");
  Serial.println(word16);
  byte buffer[3] = {7, 8, 9};
  SPI.transfer(buffer, 3);
  Serial.print("buffer after transfer: ");
  for (int i = 0; i < 3; i++) {
    Serial.print(buffer[i]);
    Serial.print(" ");
  }
  Serial.println();
  Serial.print("chip select at the end: ");
  Serial.println(digitalRead(CHIP_SELECT));
}

void loop() {
}
