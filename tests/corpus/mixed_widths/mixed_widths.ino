// Variables of every fixed width side by side, as a data logger might keep them.
void setup() {
  Serial.begin(9600);
  unsigned char level = 200;
  Serial.println(level);
  Serial.println(level + 100);
  int8_t offset = -5;
  Serial.println(offset * 3);
  uint16_t raw = 65000;
  Serial.println(raw + 1000);
  word ticks = 65535;
  ticks++;
  Serial.println(ticks);
  short delta = -300;
  Serial.println(delta / 7);
  uint8_t counter = 250;
  for (int i = 0; i < 10; i++) counter++;
  Serial.println(counter);
  unsigned int reading = 60000;
  Serial.println(reading > 50000);
  Serial.println(reading * 2UL);
  long drift = -70000;
  Serial.println(drift / 1000);
  Serial.println(drift % 1000);
  Serial.println(drift >> 4);
  Serial.println(drift < 0);
}

void loop() {
}
