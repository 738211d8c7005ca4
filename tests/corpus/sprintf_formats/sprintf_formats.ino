// Building lines with sprintf before printing them.
char buf[40];

void setup() {
  Serial.begin(9600);
  sprintf(buf, "T=%d", 23);
  Serial.println(buf);
  sprintf(buf, "%d-%d-%d", 2024, 7, 15);
  Serial.println(buf);
  sprintf(buf, "%02d:%02d:%02d", 9, 5, 3);
  Serial.println(buf);
  sprintf(buf, "hex %x / %X", 255, 48879U);
  Serial.println(buf);
  sprintf(buf, "%05d|%-5d|%5d", 42, 42, 42);
  Serial.println(buf);
  sprintf(buf, "%u", 40000U);
  Serial.println(buf);
  sprintf(buf, "%ld ms", 123456L);
  Serial.println(buf);
  sprintf(buf, "%lu", 4000000000UL);
  Serial.println(buf);
  sprintf(buf, "name: %s (%c)", "uno", 'U');
  Serial.println(buf);
  sprintf(buf, "%d%%", 75);
  Serial.println(buf);
  sprintf(buf, "%o", 8);
  Serial.println(buf);
  int len = sprintf(buf, "%i items", -3);
  Serial.println(buf);
  Serial.println(len);
  sprintf(buf, "temp %f", 21.5);
  Serial.println(buf);
}

void loop() {}
