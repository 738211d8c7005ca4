// On its first start a logger finds the EEPROM erased: a float reads as NaN,
// an int as -1. It then stores its calibration and a reading split into two
// bytes, and checks what constants of each kind take in the cells.
#include <EEPROM.h>

const int CAL_ADDR = 0;
const int READING_ADDR = 100;

void setup() {
  Serial.begin(9600);
  float calibration;
  EEPROM.get(CAL_ADDR, calibration);
  if (isnan(calibration)) {
    Serial.println("No calibration stored yet");
  }
  int count;
  EEPROM.get(CAL_ADDR, count);
  Serial.print("Erased int: ");
  Serial.println(count);
  unsigned long stamp;
  EEPROM.get(CAL_ADDR, stamp);
  Serial.print("Erased unsigned long: ");
  Serial.println(stamp);

  calibration = 1.5;
  EEPROM.put(CAL_ADDR, calibration * 2);
  float check;
  EEPROM.get(CAL_ADDR, check);
  Serial.print("Calibration: ");
  Serial.println(check, 3);

  for (int i = 10; i < 20; i++) EEPROM.update(i, i * 2);
  byte tenth = EEPROM[15];
  Serial.print("Cell 15: ");
  Serial.println(tenth);

  unsigned int reading = 51234;
  EEPROM.write(READING_ADDR, highByte(reading));
  EEPROM.write(READING_ADDR + 1, lowByte(reading));
  unsigned int joined = word(EEPROM.read(READING_ADDR), EEPROM.read(READING_ADDR + 1));
  Serial.print("Reading: ");
  Serial.println(joined);

  EEPROM.put(200, -1);
  EEPROM.put(210, 40000);
  EEPROM.put(220, 'x');
  EEPROM.put(230, true);
  long big;
  EEPROM.get(210, big);
  Serial.print("Cells of -1: ");
  Serial.print(EEPROM.read(200));
  Serial.print(' ');
  Serial.println(EEPROM.read(201));
  Serial.print("40000 as a long: ");
  Serial.println(big);
  Serial.print("'x' and true: ");
  Serial.print(EEPROM.read(220));
  Serial.print(' ');
  Serial.println(EEPROM.read(230));
  Serial.print("Cell 12 in binary: ");
  Serial.println(EEPROM[12], BIN);
}

void loop() {
}
