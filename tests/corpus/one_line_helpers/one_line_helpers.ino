// Small helpers written on one line each, calling one another.
int addOne(int v) {
  return v + 1;
}
int twice(int v) { return v + addOne(v) - 1; }
int clampLow(int v) { if (v < 0) return 0; return v; }
int square(int v) { return v * v; }

void setup() {
  Serial.begin(9600);
  int total = 0;
  for (int i = 1; i <= 4; i++) total = total + square(i);
  Serial.print("squares: ");
  Serial.println(total);
  for (int i = -2; i <= 2; i++) Serial.print(clampLow(i));
  Serial.println();
  Serial.print("twice 21: ");
  Serial.println(twice(21));
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 9; i++)
    if (i % 3 == 0)
      counts[0]++;
    else if (i % 3 == 1)
      counts[1]++;
    else
      counts[2]++;
  for (int k = 0; k < 3; k++)
    for (int j = 0; j < counts[k]; j++)
      Serial.print(k);
  Serial.println();
}

void loop() {}
