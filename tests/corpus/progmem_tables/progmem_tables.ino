// Lookup tables and texts kept in program memory, read back with the
// pgm_read_ functions and the _P string functions.
#include <avr/pgmspace.h>

const byte sine[] PROGMEM = {128, 176, 218, 245, 255, 245, 218, 176};
const int steps[] PROGMEM = {100, 2000, -300};
const long limits[] PROGMEM = {70000L, -5L};
const float gains[] PROGMEM = {0.5, 1.25, 2.0};
const char greeting[] PROGMEM = "stored text";

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 8; i++) {
    Serial.print(pgm_read_byte(&sine[i]));
    Serial.print(' ');
  }
  Serial.println();
  for (int i = 0; i < 3; i++) Serial.println((int)pgm_read_word(&steps[i]));
  Serial.println(pgm_read_word(&steps[2]));
  Serial.println(pgm_read_byte(sine + 2));
  Serial.println((long)pgm_read_dword(&limits[0]));
  Serial.println((long)pgm_read_dword(&limits[1]));
  float total = 0;
  for (int i = 0; i < 3; i++) total += pgm_read_float(&gains[i]);
  Serial.println(total);
  char buf[16];
  strcpy_P(buf, greeting);
  Serial.println(buf);
  Serial.println(strlen_P(greeting));
  Serial.println(strcmp_P("stored", greeting) < 0);
  char c = pgm_read_byte(&greeting[0]);
  Serial.println(c);
  Serial.println(pgm_read_byte(&greeting[1]));
  int level = 3;
  Serial.println(pgm_read_byte(&sine[level]) / 2);
}

void loop() {
}
