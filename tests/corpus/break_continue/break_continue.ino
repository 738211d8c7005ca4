// break leaves a loop early, continue skips to the next pass.
void setup() {
  Serial.begin(9600);
  Serial.print("odd numbers: ");
  for (int i = 0; i < 12; i++) {
    if (i % 2 == 0) continue;
    Serial.print(i);
    Serial.print(' ');
  }
  Serial.println();

  int firstBig = -1;
  int values[] = {3, 8, 1, 42, 7, 99};
  for (int i = 0; i < 6; i++) {
    if (values[i] > 20) {
      firstBig = values[i];
      break;
    }
  }
  Serial.print("first above 20: ");
  Serial.println(firstBig);

  int sum = 0;
  int k = 0;
  while (true) {
    k++;
    if (k == 3) continue;
    if (k > 6) break;
    sum += k;
  }
  Serial.print("sum without 3: ");
  Serial.println(sum);

  for (int a = 1; a <= 3; a++) {
    for (int b = 1; b <= 3; b++) {
      if (b == a) break;
      Serial.print(a); Serial.print(b); Serial.print(' ');
    }
  }
  Serial.println();
}

void loop() {}
