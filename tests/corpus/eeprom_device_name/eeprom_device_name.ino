// Stores a device name and a few readings as arrays in EEPROM and reads
// them back into other arrays.
#include <EEPROM.h>

char deviceName[10] = "sensor-7";
int readings[4] = {120, -45, 3000, 7};

void setup() {
  Serial.begin(9600);
  EEPROM.put(0, deviceName);
  EEPROM.put(10, readings);

  char nameBack[10];
  int readingsBack[4];
  EEPROM.get(0, nameBack);
  EEPROM.get(10, readingsBack);
  Serial.print("Name: ");
  Serial.println(nameBack);
  for (int i = 0; i < 4; i++) {
    Serial.print("Reading ");
    Serial.print(i);
    Serial.print(": ");
    Serial.println(readingsBack[i]);
  }
  Serial.print("Cells used: ");
  int used = 0;
  for (int addr = 0; addr < 32; addr++) {
    if (EEPROM.read(addr) != 255) used++;
  }
  Serial.println(used);
}

void loop() {
}
