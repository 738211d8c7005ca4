int x = 1;
void setup() {
  Serial.begin(9600);
  if (x) { Serial.println("halt"); while (1); }
}
void loop() {
  Serial.println("loop");
}
