// Loops as the unbraced bodies of while loops.
void setup() {
  Serial.begin(9600);
  int n = 4;
  int total = 0;
  while (n-- > 0)
    for (int i = 0; i < n; i++)
      total += i;
  Serial.println(total);

  n = 3;
  total = 0;
  while (n-- > 0)
    for (int i = 0; i < 2; i++) {
      total += 10;
      if (i == 1) Serial.print('.');
    }
  Serial.println(total);

  int rows = 0;
  int k = 3;
  while (k > 0)
    for (int i = 0; i < k; i++) {
      for (int j = 0; j < 2; j++)
        rows++;
      k--;
    }
  Serial.println(rows);

  int m = 2;
  while (m > 0) {
    for (int i = 0; i < 3; i++)
      total++;
    m--;
  }
  Serial.println(total);

  int w = 0;
  while (w < 2)
    for (int i = 0; i < 3; i++) {
      if (i == 2) w++;
      if (i == 2) break;
    }
  Serial.println(w);
  Serial.println("done");
}

void loop() {
}
