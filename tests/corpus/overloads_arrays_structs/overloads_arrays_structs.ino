// Overloads told apart by char arrays, structures, arrays of different
// element types, and methods of a class overloaded the same way.
struct Point {
  int x;
  int y;
};

void show(const char *s) {
  Serial.print("text ");
  Serial.println(s);
}

void show(int v) {
  Serial.print("int ");
  Serial.println(v);
}

void show(Point p) {
  Serial.print("point ");
  Serial.println(p.x + p.y);
}

void fill(int *a, int n) {
  for (int i = 0; i < n; i++) a[i] = i * 2;
}

void fill(float *a, int n) {
  for (int i = 0; i < n; i++) a[i] = i * 0.5;
}

class Meter {
public:
  int v;
  Meter() { v = 1; }
  Meter(int start) { v = start; }
  void add(int n) { v += n; }
  void add(float f) { v += (int)(f * 10); }
  void add(const char *s) { v += strlen(s) * 100; }
};

Meter plain;
Meter started(50);

void setup() {
  Serial.begin(9600);
  char buf[8] = "abc";
  show(buf);
  Point pt = {2, 3};
  show(pt);
  show(7);
  int nums[3];
  float reals[3];
  fill(nums, 3);
  fill(reals, 3);
  Serial.println(nums[2]);
  Serial.println(reals[2]);
  plain.add(2);
  plain.add(0.5f);
  plain.add("abc");
  Serial.println(plain.v);
  Serial.println(started.v);
}

void loop() {}
