// Keeps a few settings in EEPROM with put() and get(), the way a thermostat
// or a data logger stores its calibration, and reads the raw bytes back.
#include <EEPROM.h>

const int OFFSET_ADDR = 0;   // int, 2 bytes
const int SERIAL_ADDR = 2;   // long, 4 bytes
const int SCALE_ADDR = 6;    // float, 4 bytes

void setup() {
  Serial.begin(9600);
  Serial.print("EEPROM size: ");
  Serial.println(EEPROM.length());
  Serial.print("Fresh cell: ");
  Serial.println(EEPROM.read(100));

  int offset = -300;
  long serialNumber = 123456789L;
  float scale = 3.25;
  EEPROM.put(OFFSET_ADDR, offset);
  EEPROM.put(SERIAL_ADDR, serialNumber);
  EEPROM.put(SCALE_ADDR, scale);

  int offsetBack = 0;
  long serialBack = 0;
  float scaleBack = 0;
  EEPROM.get(OFFSET_ADDR, offsetBack);
  EEPROM.get(SERIAL_ADDR, serialBack);
  EEPROM.get(SCALE_ADDR, scaleBack);
  Serial.print("offset = ");
  Serial.println(offsetBack);
  Serial.print("serial = ");
  Serial.println(serialBack);
  Serial.print("scale = ");
  Serial.println(scaleBack);

  Serial.print("bytes:");
  for (int addr = 0; addr < 10; addr++) {
    Serial.print(' ');
    Serial.print(EEPROM.read(addr), HEX);
  }
  Serial.println();

  EEPROM.put(0, 1000);
  Serial.print("low byte of 1000: ");
  Serial.println(EEPROM.read(0));
  Serial.print("high byte of 1000: ");
  Serial.println(EEPROM.read(1));

  EEPROM.write(10, 300);
  Serial.print("300 in one cell: ");
  Serial.println(EEPROM.read(10));
}

void loop() {
}
