// gcd, power and digit sums, each written recursively.
int gcd(int a, int b) {
  if (b == 0) return a;
  return gcd(b, a % b);
}

long power(long base, int exp) {
  if (exp == 0) return 1;
  long half = power(base, exp / 2);
  if (exp % 2 == 0) return half * half;
  else return half * half * base;
}

int digitSum(long n) { return n < 10 ? n : (n % 10) + digitSum(n / 10); }

void printBinary(unsigned int n) {
  if (n > 1) printBinary(n / 2);
  Serial.print(n % 2);
}

void setup() {
  Serial.begin(9600);
  Serial.println(gcd(48, 18));
  Serial.println(gcd(1071, 462));
  Serial.println(gcd(17, 5));
  Serial.println(power(2, 10));
  Serial.println(power(3, 13));
  Serial.println(power(7, 0));
  Serial.println(digitSum(98765L));
  printBinary(37);
  Serial.println();
  Serial.print("lcm(12,18) = ");
  Serial.println(12 / gcd(12, 18) * 18);
}

void loop() {}
