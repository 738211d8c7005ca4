// One-line bodies that call the sketch's own functions.
int calls = 0;
int add(int a, int b) { calls++; return a + b; }
int twice(int v) {
  return v * 2;
}
bool isEven(int v) { return v % 2 == 0; }
int nextId() { calls++; return calls; }

void setup() {
  Serial.begin(9600);
  int total = 0;
  for (int i = 1; i <= 4; i++) { total = add(total, i); Serial.print(total); Serial.print(' '); }
  Serial.println();
  int evens = 0, odds = 0;
  for (int i = 1; i <= 5; i++) { if (isEven(i)) { evens = add(evens, i); Serial.print('e'); } else { odds = add(odds, i); Serial.print('o'); } }
  Serial.println();
  Serial.print(evens); Serial.print(' '); Serial.println(odds);
  if (isEven(7)) Serial.println(twice(7)); else Serial.println(add(7, 1));
  if (isEven(8)) { Serial.print("even "); Serial.println(twice(8)); } else { Serial.println("odd"); }
  int n = 1;
  while (n < 20) { n = twice(n); Serial.print(n); Serial.print(' '); }
  Serial.println();
  for (int r = 1; r <= 3; r++) { for (int c = 1; c <= r; c++) { Serial.print(add(r, c)); } Serial.print('|'); }
  Serial.println();
  int a = 0, b = 0;
  if (calls > 0) { a = nextId(); b = nextId(); Serial.print(a); Serial.print(','); Serial.println(b); }
  Serial.print("calls ");
  Serial.println(calls);
}

void loop() {}
