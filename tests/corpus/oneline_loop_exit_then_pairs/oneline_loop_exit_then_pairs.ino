// One-line loops that end (by break or by their condition), followed by
// lines holding two statements each: both statements must run.
int readings[] = {3, 8, 12, 5, 20};

void setup() {
  Serial.begin(9600);
  int i = 0;
  while (true) { if (readings[i] > 10) { break; } i++; }
  Serial.print("first over 10 at "); Serial.println(i);
  int sum = 0, k = 0;
  while (k < 5) { sum += readings[k]; k++; }
  Serial.print("sum "); Serial.println(sum);
  for (int j = 0; j < 5; j++) { if (readings[j] == 5) break; }
  Serial.print("done"); Serial.println('!');
  int n = 0;
  do { n += 2; } while (n < 7);
  Serial.print(n); Serial.print(' '); Serial.println(n * 2);
}

void loop() {}
