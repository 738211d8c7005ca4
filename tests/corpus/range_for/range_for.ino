// Walks sensor tables and pin lists with range-based for loops.

const int pins[] = {3, 5, 6};
int readings[] = {12, -4, 30, 7, 0, 18};
byte data[] = {200, 17, 255, 1};
long totals[] = {100000L, 250000L, -5000L};
float weights[] = {0.5, 1.25, 2.0};
unsigned int counts[] = {40000, 3, 65535};
int grid[] = {1, 2, 3};
int empty_runs = 0;

int sum_of(int limit)
{
  int sum = 0;
  for (int r : readings) {
    if (r > limit) continue;
    sum += r;
  }
  return sum;
}

int first_negative()
{
  for (int r : readings)
    if (r < 0)
      return r;
  return 0;
}

void setup()
{
  Serial.begin(9600);

  int total = 0;
  for (int p : pins) {
    pinMode(p, OUTPUT);
    total += p;
  }
  Serial.print("pins total ");
  Serial.println(total);

  for (int v : readings) Serial.println(v);

  for (byte b : data) {
    Serial.print(b, HEX);
    Serial.print(' ');
  }
  Serial.println();

  for (auto v : totals) Serial.println(v);
  for (auto w : weights) Serial.println(w * 2);
  for (auto c : counts) Serial.println(c + 1);

  long sum = 0;
  for (const int &v : readings) sum += v;
  Serial.print("sum ");
  Serial.println(sum);

  for (const int v : pins)
  {
    Serial.print(v);
    Serial.print(',');
  }
  Serial.println();

  // Copies: the array keeps its values.
  for (int v : readings) v = 99;
  Serial.println(readings[0]);

  // References: every element doubles.
  for (int &v : readings) v *= 2;
  for (int v : readings) {
    Serial.print(v);
    Serial.print(' ');
  }
  Serial.println();

  for (auto &w : weights) {
    w += 1;
  }
  Serial.println(weights[2]);

  // A write before break reaches the element.
  for (int &v : readings) {
    if (v > 50) {
      v = -1;
      break;
    }
    v = v + 1;
  }
  for (int v : readings) {
    Serial.print(v);
    Serial.print(' ');
  }
  Serial.println();

  // break and continue
  for (int v : readings) {
    if (v == 0) break;
    if (v < 0) continue;
    Serial.print("kept ");
    Serial.println(v);
  }

  // nested
  for (int a : grid) {
    for (int b : grid) {
      Serial.print(a * b);
      Serial.print(' ');
    }
    Serial.println();
  }

  for (int a : grid)
    for (int b : pins)
      total += a * b;
  Serial.println(total);

  for (int v : grid) {}
  for (int v : grid) { empty_runs++; }
  Serial.println(empty_runs);

  for (int v : grid)
    empty_runs += v;
  Serial.println(empty_runs);

  Serial.println(sum_of(10));
  Serial.println(first_negative());
}

int passes = 0;

void loop()
{
  if (passes < 2) {
    for (int v : grid) {
      Serial.print("loop ");
      Serial.println(v + passes);
    }
    passes++;
  }
}
