// Nested loops without braces, one statement each.
void setup() {
  Serial.begin(9600);
  int i, j;
  for (i = 0; i < 2; i++)
    for (j = 0; j < 3; j++)
      Serial.print(i * 3 + j);
  Serial.println();

  for (int row = 1; row <= 4; row++) {
    for (int col = 1; col <= 4; col++)
      if (col <= row)
        Serial.print(row * col);
      else
        Serial.print('.');
    Serial.println();
  }

  int count = 0;
  for (int a = 0; a < 5; a++)
    for (int b = a + 1; b < 5; b++)
      count++;
  Serial.print("pairs: ");
  Serial.println(count);
}

void loop() {}
