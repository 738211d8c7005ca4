// Function-style casts around calls that take several arguments.
int scale(int value, int from, int to) { return value * to / from; }

void setup() {
  Serial.begin(9600);
  float f = float(constrain(1.5, 0.0, 1.0));
  Serial.println(f);
  int level = int(constrain(300, 0, 255));
  Serial.println(level);
  Serial.println(float(max(2, 7)) / 2);
  long big = long(scale(100, 10, 300));
  Serial.println(big);
  byte b = byte(map(512, 0, 1023, 0, 255));
  Serial.println(b);
  Serial.println(String(3.14159, 3));
}

void loop() {}
