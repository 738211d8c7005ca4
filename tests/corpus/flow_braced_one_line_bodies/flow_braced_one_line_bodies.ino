void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 3; i++) { Serial.print(i); Serial.print(','); }
  Serial.println();
  int j = 0;
  while (j < 3) { Serial.print(j); j++; }
  Serial.println();
}
void loop() {
}
