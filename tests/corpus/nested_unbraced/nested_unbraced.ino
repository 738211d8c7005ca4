// Unbraced bodies that are themselves headers: an if inside an if,
// a loop as an if's body, and an else that belongs to the inner if.
int hits = 0;

void check(int a, int b) {
  if (a > 0)
    if (b > 0)
      hits = hits + 1;
  Serial.print("a=");
  Serial.print(a);
  Serial.print(" b=");
  Serial.print(b);
  Serial.print(" hits=");
  Serial.println(hits);
}

int classify(int a, int b) {
  int result = 0;
  if (a > 0)
    if (b > 0)
      result = 1;
    else
      result = 2;
  return result;
}

int sum_if(bool on, int n) {
  int total = 0;
  if (on)
    for (int i = 1; i <= n; i++)
      total += i;
  return total;
}

int countdown(bool on, int n) {
  int steps = 0;
  if (on)
    while (n > 0)
      n = n - 1 + 0 * steps++;
  return steps;
}

int three_deep(int a, int b, int c) {
  int r = 0;
  if (a)
    if (b)
      if (c)
        r = 7;
  return r;
}

void setup() {
  Serial.begin(9600);
  check(0, 0);
  check(0, 5);
  check(5, 0);
  check(5, 5);
  for (int a = -1; a <= 1; a += 2)
    for (int b = -1; b <= 1; b += 2) {
      Serial.print("classify(");
      Serial.print(a);
      Serial.print(",");
      Serial.print(b);
      Serial.print(")=");
      Serial.println(classify(a, b));
    }
  Serial.print("sum_if off=");
  Serial.println(sum_if(false, 4));
  Serial.print("sum_if on=");
  Serial.println(sum_if(true, 4));
  Serial.print("countdown off=");
  Serial.println(countdown(false, 3));
  Serial.print("countdown on=");
  Serial.println(countdown(true, 3));
  for (int m = 0; m < 8; m++) {
    Serial.print(three_deep(m & 1, m & 2, m & 4));
  }
  Serial.println();
  Serial.println("done");
}

void loop() {
}
