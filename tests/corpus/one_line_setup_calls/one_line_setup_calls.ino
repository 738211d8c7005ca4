// Short functions written on one line, mixing sketch calls and loops.
int calls = 0;

int counter() { calls++; return calls; }
int twice(int x) { return 2 * x; }
void repeat(int n) { for (int i = 0; i < n; i++) counter(); Serial.println(calls); }
int sumTwice(int n) { int s = 0; for (int i = 1; i <= n; i++) s += twice(i); return s; }

void setup() { Serial.begin(9600); for (int i = 0; i < 3; i++) counter(); Serial.println(counter()); repeat(2); Serial.println(sumTwice(4)); }

void loop() {}
