// The Fibonacci numbers, recursively and with a loop, side by side.
unsigned int fibRecursive(int n)
{
  if (n < 2) return n;
  return fibRecursive(n - 1) + fibRecursive(n - 2);
}

unsigned int fibLoop(int n)
{
  unsigned int a = 0, b = 1;
  for (int i = 0; i < n; i++) {
    unsigned int next = a + b;
    a = b;
    b = next;
  }
  return a;
}

void setup()
{
  Serial.begin(9600);
  for (int n = 0; n <= 14; n++) {
    Serial.print("fib(");
    Serial.print(n);
    Serial.print(") = ");
    Serial.print(fibRecursive(n));
    Serial.print(" / ");
    Serial.println(fibLoop(n));
  }
  Serial.print("fib(24) = ");
  Serial.println(fibLoop(24));
}

void loop() {}
