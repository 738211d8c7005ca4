// Loop bodies in braces on the same line as the loop.
int total = 0;

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 3; i++) { Serial.print(i); Serial.print(','); }
  Serial.println();
  for (int i = 1; i <= 4; i++) { total += i; Serial.print(total); Serial.print(' '); }
  Serial.println();
  int n = 3;
  while (n > 0) { Serial.print("n="); Serial.print(n); Serial.print(' '); n--; }
  Serial.println();
  for (int r = 0; r < 3; r++) { for (int c = 0; c <= r; c++) { Serial.print('*'); } Serial.println(); }
  Serial.println("end");
}

void loop() {}
