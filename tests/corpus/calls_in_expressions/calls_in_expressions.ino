// Sketch functions used inside expressions, conditions and loop headers.
const int readings[] = {512, 498, 530, 470, 505};

int offsetFrom(int value, int centre) {
  return value - centre;
}

int steps(int level) {
  return level * level;
}

float halfOf(float v) {
  return v / 2;
}

int countAbove(int limit) {
  int n = 0;
  for (int i = 0; i < 5; i++)
    if (readings[i] > limit) n++;
  return n;
}

void setup() {
  Serial.begin(9600);
  int bias = 3;
  Serial.println(bias - offsetFrom(470, 500));
  Serial.println(100 / steps(5) * 7);
  Serial.println(offsetFrom(480, 500) * offsetFrom(490, 500));
  Serial.println(1.5 - halfOf(-3.0));
  for (int i = 0; i < steps(3); i++) {
    Serial.print(i);
  }
  Serial.println();
  int level = 0;
  while (steps(level) < 50) level++;
  Serial.println(level);
  if (countAbove(500) > 2) { Serial.println("mostly high"); } else { Serial.println("mostly low"); }
  int total = 0;
  for (int i = 0; i < 5; i++) total += offsetFrom(readings[i], 500);
  Serial.println(total);
  long scaled = 1000L * steps(4) - offsetFrom(400, 500);
  Serial.println(scaled);
  for (int k = steps(2); k > offsetFrom(499, 500); k--) Serial.print(k);
  Serial.println();
}

void loop() {}
