// for loops whose increment or condition calls a sketch function.
int next(int i) { return i * 2 + 1; }
bool below(int i, int n) { return i < n; }
int calls = 0;

int stepBy(int i, int amount) {
  calls++;
  return i + amount;
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 100; i = next(i)) Serial.println(i);
  int steps = 0;
  for (int j = 1; j < 50; j = next(j)) {
    steps++;
  }
  Serial.println(steps);
  int total = 0;
  for (int k = 0; k < 20; k = stepBy(k, 5)) total += k;
  Serial.println(total);
  Serial.println(calls);
  for (int m = 0; below(m, 3); m++) Serial.print(m);
  Serial.println();
  for (int n = 0; below(n, 10); n = next(n)) Serial.print(n);
  Serial.println();
}

void loop() {}
