// Readings formatted with sprintf before they are sent.
char line[64];

void setup() {
  Serial.begin(9600);
  int temp = 23;
  int hum = -7;
  unsigned int count = 40000;
  long pressure = 101325L;
  unsigned long ms = 3000000000UL;
  sprintf(line, "T=%d", temp);
  Serial.println(line);
  sprintf(line, "%d-%d-%d", 2024, 3, 9);
  Serial.println(line);
  sprintf(line, "[%05d] [%5d] [%-5d] [%+d]", temp, hum, temp, temp);
  Serial.println(line);
  sprintf(line, "u=%u x=%x X=%X o=%o", count, 255, 0xBEEF, 8);
  Serial.println(line);
  sprintf(line, "neg as unsigned: %u %x", hum, hum);
  Serial.println(line);
  sprintf(line, "p=%ld ms=%lu hex=%lX", pressure, ms, ms);
  Serial.println(line);
  sprintf(line, "%c%c%c %s!", 'a', 'b', 'c', "hello");
  Serial.println(line);
  sprintf(line, "100%% [%8s] [%-8s] [%.3s]", "right", "left", "truncate");
  Serial.println(line);
  sprintf(line, "[%04X] [%#x] [%.4d]", 171, 171, 42);
  Serial.println(line);
  float t = 21.5;
  sprintf(line, "float %f stays", t);
  Serial.println(line);
  int n = sprintf(line, "%i items", 12);
  Serial.println(n);
  Serial.println(line);
  snprintf(line, 6, "%s", "overflowing");
  Serial.println(line);
}

void loop() {
}
