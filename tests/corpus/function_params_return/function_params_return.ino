// Small helpers with parameters and return values.
int add(int a, int b) {
  return a + b;
}

int max3(int a, int b, int c) {
  int m = a;
  if (b > m) m = b;
  if (c > m) m = c;
  return m;
}

float average(int a, int b, int c) {
  return (a + b + c) / 3.0;
}

long area(int w, int h) { return (long)w * h; }

void printLabelled(const char *label, int value) {
  Serial.print(label);
  Serial.print(" = ");
  Serial.println(value);
}

void setup() {
  Serial.begin(9600);
  int total = 0;
  for (int i = 1; i < 4; i++) total = add(total, i);
  printLabelled("total", total);
  printLabelled("max", max3(4, 19, 7));
  printLabelled("sum", add(add(1, 2), add(3, 4)));
  Serial.print("average = ");
  Serial.println(average(4, 5, 7));
  Serial.print("area = ");
  Serial.println(area(300, 250));
}

void loop() {}
