// Nested calls: a recursive Fibonacci and a helper called from it.
long calls = 0;

int addOne(int v) {
  calls++;
  return v + 1;
}

int fib(int n) {
  if (n < 2) return addOne(n) - 1;
  return fib(n - 1) + fib(n - 2);
}

void setup() {
}

void loop() {
  int f = fib(12);
}
