// Factorials computed recursively in a long.
long factorial(int n) {
  if (n <= 1)
    return 1;
  return n * factorial(n - 1);
}

int sumTo(int n) { if (n == 0) return 0; return n + sumTo(n - 1); }

void setup() {
  Serial.begin(9600);
  for (int n = 0; n <= 12; n++) {
    Serial.print(n);
    Serial.print("! = ");
    Serial.println(factorial(n));
  }
  Serial.print("1+..+50 = ");
  Serial.println(sumTo(50));
}

void loop() {
}
