// Helpers written on one line, with loops and calls inside them.
int square(int v) { return v * v; }
int sumSquares(int n) { int s = 0; for (int i = 1; i <= n; i++) { s = s + square(i); } return s; }
int countEven(int from, int to) { int k = 0; for (int i = from; i <= to; i++) if (i % 2 == 0) k++; return k; }
void stars(int n) { for (int i = 0; i < n; i++) { Serial.print('*'); } Serial.println(); }
long power(int b, int e) { if (e == 0) return 1; return b * power(b, e - 1); }

void setup() {
  Serial.begin(9600);
  Serial.println(sumSquares(3));
  Serial.println(sumSquares(5));
  Serial.println(countEven(1, 9));
  stars(3);
  stars(1);
  for (int e = 0; e <= 5; e++) { Serial.print(power(3, e)); Serial.print(' '); }
  Serial.println();
}

void loop() {}
