// A 2-D array: row and column sums, and its transpose.
#define ROWS 3
#define COLS 4

int m[ROWS][COLS] = {
  {1, 2, 3, 4},
  {5, 6, 7, 8},
  {9, 10, 11, 12}
};

void setup() {
  Serial.begin(9600);
  for (int r = 0; r < ROWS; r++) {
    int rowSum = 0;
    for (int c = 0; c < COLS; c++) {
      Serial.print(m[r][c]);
      Serial.print('\t');
      rowSum += m[r][c];
    }
    Serial.print("| ");
    Serial.println(rowSum);
  }
  for (int c = 0; c < COLS; c++) {
    int colSum = 0;
    for (int r = 0; r < ROWS; r++) colSum += m[r][c];
    Serial.print(colSum);
    Serial.print('\t');
  }
  Serial.println();
  Serial.println("transposed:");
  int t[COLS][ROWS];
  for (int r = 0; r < ROWS; r++)
    for (int c = 0; c < COLS; c++)
      t[c][r] = m[r][c];
  for (int r = 0; r < COLS; r++) {
    for (int c = 0; c < ROWS; c++) { Serial.print(t[r][c]); Serial.print(' '); }
    Serial.println();
  }
}

void loop() {}
