// Settings kept in the EEPROM as one structure, with a version byte, saved
// with put and read back with get; a damaged copy is detected by its checksum.
#include <EEPROM.h>

struct Point { int x; int y; };
struct Settings {
  byte version;
  char name[8];
  float gain;
  Point origin;
  long serial;
  unsigned int checksum;
};

unsigned int checksumOf(Settings& s) {
  unsigned int sum = s.version;
  for (int i = 0; i < 8; i++) sum += s.name[i];
  sum += s.origin.x * 3 + s.origin.y * 5;
  sum += s.serial % 1000;
  return sum;
}

void show(Settings& s) {
  Serial.print(s.version); Serial.print(' ');
  Serial.print(s.name); Serial.print(' ');
  Serial.print(s.gain, 3); Serial.print(' ');
  Serial.print(s.origin.x); Serial.print(','); Serial.print(s.origin.y); Serial.print(' ');
  Serial.print(s.serial); Serial.print(' ');
  Serial.println(s.checksum);
}

void setup() {
  Serial.begin(9600);
  Settings saved = {2, "probe", 1.125, {-4, 9}, 700123L, 0};
  saved.checksum = checksumOf(saved);
  EEPROM.put(10, saved);
  Serial.println(sizeof(Settings));
  for (int i = 10; i < 16; i++) {
    Serial.print(EEPROM.read(i));
    Serial.print(' ');
  }
  Serial.println();
  Settings loaded;
  EEPROM.get(10, loaded);
  show(loaded);
  Serial.println(checksumOf(loaded) == loaded.checksum ? "ok" : "damaged");
  EEPROM.write(12, 'X');
  EEPROM.get(10, loaded);
  show(loaded);
  Serial.println(checksumOf(loaded) == loaded.checksum ? "ok" : "damaged");
  Point p;
  EEPROM.get(23, p);
  Serial.print(p.x); Serial.print(','); Serial.println(p.y);
}

void loop() {
}
