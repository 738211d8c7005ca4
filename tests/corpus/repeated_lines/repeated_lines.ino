// The same line met again in other surroundings: alone, as the end of a
// statement begun on the line above, inside a block comment, and in
// functions and loops entered over and over.
int calls = 0;

int bump(int by) {
  calls = calls + by;
  return calls;
}

int twice(int v) {
  return v * 2;
}

int scaled(int v, int k = 3) {
  return v * k;
}

int one() { return 1; }

long sumTo(int n) {
  if (n == 0) return 0;
  return n + sumTo(n - 1);
}

void setup() {
  Serial.begin(9600);
  bump(1);
  calls + 1;
  long w = 7 *
  calls + 1;
  bump(1);
  Serial.println(w);
  Serial.println(calls);
  bump(1);
  /*
  bump(1);
  */
  Serial.println(calls);

  long total = 0;
  for (int i = 0; i < 3; i++) {
    total = total + twice(i);
  }
  Serial.println(total);
  for (int i = 0; i < 3; i++) {
    total = total + twice(i);
  }
  Serial.println(total);

  int n = 0;
  while (n < 4)
  {
    n++;
  }
  do {
    n++;
  } while (n < 6);
  Serial.println(n);

  for (int i = 0; i < 4; i++) {
    if (i % 2 == 0) {
      Serial.print("even ");
    } else {
      Serial.print("odd ");
    }
    Serial.println(scaled(i) + scaled(i, 2) + one());
  }
  Serial.println(sumTo(10));
  Serial.println(sumTo(10) + one());
}

void loop() {
}
