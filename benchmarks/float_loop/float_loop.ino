// Floating-point arithmetic with a math built-in.
float x = 0.5;
float sum = 0.0;

void setup() {
}

void loop() {
  for (int i = 1; i < 500; i++) {
    x = x * 1.0001 + 0.25;
    sum = sum + sqrt(x) / i;
  }
  x = 0.5;
}
