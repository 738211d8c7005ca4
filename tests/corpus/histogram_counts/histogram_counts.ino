// Sorts readings into buckets of ten and prints a bar chart.
int readings[] = {3, 17, 25, 11, 8, 29, 14, 21, 5, 19};
int buckets[3] = {0, 0, 0};

void setup() {
  Serial.begin(9600);
  int n = sizeof(readings) / sizeof(readings[0]);
  for (int i = 0; i < n; i++) {
    buckets[readings[i] / 10]++;
  }
  for (int b = 0; b < 3; b++) {
    Serial.print(b * 10);
    Serial.print("-");
    Serial.print(b * 10 + 9);
    Serial.print(": ");
    for (int s = 0; s < buckets[b]; s++) Serial.print("#");
    Serial.println();
  }
  int pos = 0;
  buckets[pos++] += 100;
  buckets[pos++] += 200;
  Serial.println(buckets[0]);
  Serial.println(buckets[1]);
  Serial.println(buckets[2]);
  Serial.println(pos);
  int sum = 0;
  int idx = 0;
  sum += readings[idx++];
  sum += readings[idx++];
  sum += readings[idx++];
  Serial.println(sum);
  Serial.println(idx);
}

void loop() {
}
