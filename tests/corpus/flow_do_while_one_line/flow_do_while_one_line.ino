void setup() {
  Serial.begin(9600);
  int k = 0;
  do { k++; } while (k < 3);
  Serial.println(k);
  int m = 10;
  do { m++; } while (m < 3);
  Serial.println(m);
}
void loop() {
}
