// Functions that leave early when their input is out of range.
int safeDivide(int a, int b) {
  if (b == 0) return 0;
  return a / b;
}

void checkLevel(int level) {
  if (level < 0) {
    Serial.println("too low");
    return;
  }
  if (level > 100) {
    Serial.println("too high");
    return;
  }
  Serial.print("level ok: ");
  Serial.println(level);
}

bool isPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; d++)
    if (n % d == 0) return false;
  return true;
}

void setup() {
  Serial.begin(9600);
  Serial.println(safeDivide(17, 5));
  Serial.println(safeDivide(17, 0));
  checkLevel(-4);
  checkLevel(55);
  checkLevel(180);
  Serial.print("primes: ");
  for (int n = 0; n < 30; n++) {
    if (isPrime(n)) { Serial.print(n); Serial.print(' '); }
  }
  Serial.println();
}

void loop() {
}
