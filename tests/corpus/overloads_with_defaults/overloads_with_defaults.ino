// Overloads with different parameter counts and default values, called
// inside expressions and with the results of other overloads.
int area(int w, int h) {
  return w * h;
}

float area(float r) {
  return 3.14 * r * r;
}

long scale(long v, int by = 10) {
  return v * by;
}

float scale(float v) {
  return v / 2;
}

void note(const char *tag, int v) {
  Serial.print(tag);
  Serial.print(':');
  Serial.println(v);
}

void note(const char *tag, float v) {
  Serial.print(tag);
  Serial.print('~');
  Serial.println(v, 1);
}

void note(int v) {
  Serial.print('#');
  Serial.println(v);
}

void setup() {
  Serial.begin(9600);
  int a = area(3, 4) + (int)area(1.0f);
  Serial.println(a);
  Serial.println(scale(5L));
  Serial.println(scale(5L, 3));
  Serial.println(scale(5.0f));
  note("a", a);
  note("r", area(2.0f));
  note("w", area(2, 5));
  note(a);
  float f = 2.5;
  note("f", f * 2);
  note("i", (int)(f * 2));
}

void loop() {}
