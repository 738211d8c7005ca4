// Unsigned types wrap around silently, as the board computes them.
void setup() {
  Serial.begin(9600);
  byte b = 255;
  b++;
  Serial.println(b);
  b = 0;
  b--;
  Serial.println(b);
  unsigned int u = 65535;
  u = u + 1;
  Serial.println(u);
  u = 3;
  u -= 5;
  Serial.println(u);
  unsigned long last = 4294967000UL;
  unsigned long now = 200;
  unsigned long elapsed = now - last;
  Serial.println(elapsed);
  uint32_t hash = 5381;
  const char *text = "arduino";
  for (int i = 0; text[i] != 0; i++) {
    hash = hash * 33 + text[i];
  }
  Serial.println(hash);
  uint8_t counter = 250;
  for (int i = 0; i < 10; i++) counter += 1;
  Serial.println(counter);
}

void loop() {}
