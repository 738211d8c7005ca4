// One-line bodies holding a break, a do loop, and a loop with calls inside a while.
int d = 0;
int hits = 0;
void f() { d = 1; g(); Serial.println(d); }
void g() { d = d + 10; }
int half(int v) { return v / 2; }
void setup() {
  Serial.begin(9600);
  f();
  for (int i = 0; i < 5; i++) { if (i == 3) break; hits = hits + half(i * 4); }
  Serial.println(hits);
  int k = 0;
  for (int i = 0; i < 2; i++) { do { k++; } while (k % 3 != 0); Serial.print(k); Serial.print(' '); }
  Serial.println();
  int w = 0;
  while (w < 2) { for (int j = 0; j < 2; j++) { Serial.print(half(10 * (w + 1)) + j); Serial.print(','); } w++; }
  Serial.println();
}
void loop() {}
