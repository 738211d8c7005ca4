// Collatz sequences: steps to reach 1 and the highest value on the way.
int collatz(long n, long &peak) {
  int steps = 0;
  peak = n;
  while (n != 1) {
    if (n % 2 == 0) n = n / 2;
    else n = 3 * n + 1;
    if (n > peak) peak = n;
    steps++;
  }
  return steps;
}

void setup() {
  Serial.begin(9600);
  int best = 1, bestSteps = 0;
  for (long start = 1; start <= 15; start++) {
    long peak;
    int s = collatz(start, peak);
    Serial.print(start);
    Serial.print(": ");
    Serial.print(s);
    Serial.print(" steps, peak ");
    Serial.println(peak);
    if (s > bestSteps) { bestSteps = s; best = start; }
  }
  Serial.print("longest: ");
  Serial.println(best);
}

void loop() {}
