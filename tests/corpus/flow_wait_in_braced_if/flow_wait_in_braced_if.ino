int x = 1;
void setup() {
  Serial.begin(9600);
  Serial.println("start");
  if (x) { x = 2; while (true) {} }
  Serial.println("after");
}
void loop() {
}
