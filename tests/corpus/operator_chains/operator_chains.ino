// Long sums and chains of one operator, as generated tables and unrolled
// code write them.
int a = 7;
int b = 2;
int step = 3;
long big = 100000L;
long total = 0;
unsigned int u = 65000;
int x = 0;
int rounds = 0;

void setup() {
  Serial.begin(9600);
  total = a + b + a + b + 3 + a;
  Serial.println(total);
  total = a * b * 3 / 2 % 5;
  Serial.println(total);
  total = 100 - a - b - 1;
  Serial.println(total);
  total = big * a / b;
  Serial.println(total);
  total = u + u + 1;
  Serial.println(total);
  total = a + big + a;
  Serial.println(total);
  total = 7 / 2 * 2 * 10;
  Serial.println(total);
  total = step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step + step;
  Serial.println(total);
}

void loop() {
  x = 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1;
  if (rounds < 3) {
    Serial.println(x + rounds);
    rounds++;
  }
}
