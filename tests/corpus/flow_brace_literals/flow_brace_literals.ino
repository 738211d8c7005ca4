void setup() {
  Serial.begin(9600);
  char c = '}';
  Serial.println(c);
  Serial.println("}{");
  char o = '{';
  Serial.println(o);
}
void loop() {}
