// Helper functions whose declared result type converts what they return.
byte toPwm(int level) {
  return level;
}

unsigned long lastStamp() {
  return 4294967290UL;
}

bool isActive(int count) {
  return count;
}

int halfOf(int value) {
  return value / 2;
}

float share(int part, int whole) {
  return (float)part / whole;
}

void setup() {
  Serial.begin(9600);
  Serial.println(toPwm(300));
  Serial.println(toPwm(255));
  Serial.println(lastStamp() + 10);
  Serial.println(isActive(7));
  Serial.println(isActive(0));
  Serial.println(halfOf(9) * 3);
  unsigned long then = lastStamp();
  Serial.println(then - 4294967280UL);
  Serial.println(share(1, 4));
  Serial.println(share(2, 3) * 100);

  long sum = 0;
  for (int i = 0; i < 5; i++) sum += (long)i * 10000;
  Serial.println(sum);
  Serial.println((float)7 / 2 + 1);
  Serial.println((int)3.99 + (int)-3.99);
  Serial.println((unsigned long)-1);
  Serial.println(-(long)5 * 3);
  int samples[3] = {10, 20, 30};
  Serial.println((float)samples[1] / 3);
}

void loop() {
}
