int value = 10;
void show() {
  Serial.println(value);
}
void setup() {
  Serial.begin(9600);
  int value = 20;
  show();
  Serial.println(value);
}
void loop() {}
