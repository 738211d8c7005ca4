// Fills the first cells with a pattern, changes a few through EEPROM[],
// saves wear with update(), and dumps the cells in rows of eight.
#include <EEPROM.h>

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 24; i++) {
    EEPROM.write(i, i * 11);
  }
  EEPROM[3] = 7;
  EEPROM[4] += 100;
  EEPROM[5]++;
  EEPROM.update(6, 66);
  EEPROM.update(7, 0);

  int total = 0;
  for (int i = 0; i < 24; i++) {
    total += EEPROM[i];
  }
  Serial.print("Sum of 24 cells: ");
  Serial.println(total);

  for (int row = 0; row < 24; row += 8) {
    Serial.print(row);
    Serial.print(":\t");
    for (int col = 0; col < 8; col++) {
      byte value = EEPROM.read(row + col);
      if (value < 16) Serial.print('0');
      Serial.print(value, HEX);
      Serial.print(' ');
    }
    Serial.println();
  }
  if (EEPROM[23] == 253) {
    Serial.println("Last cell wrapped to 253");
  }
}

void loop() {
}
