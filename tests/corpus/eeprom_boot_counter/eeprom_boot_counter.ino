// Counts how often the board has started. A marker byte tells a fresh
// EEPROM (all cells 255) from one that already holds a count.
#include <EEPROM.h>

const int MARKER_ADDR = 0;
const byte MARKER = 0x5A;
const int COUNT_ADDR = 1;

void setup() {
  Serial.begin(9600);
  unsigned int boots = 0;
  if (EEPROM.read(MARKER_ADDR) != MARKER) {
    Serial.println("Fresh EEPROM: starting the count");
    EEPROM.write(MARKER_ADDR, MARKER);
  } else {
    EEPROM.get(COUNT_ADDR, boots);
  }
  boots++;
  EEPROM.put(COUNT_ADDR, boots);
  Serial.print("Boot number ");
  Serial.println(boots);
  if (boots % 5 == 0) {
    Serial.println("Time for a service check");
  }
}

void loop() {
}
