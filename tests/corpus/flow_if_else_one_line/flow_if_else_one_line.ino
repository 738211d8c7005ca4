int t = 5;
int c = 0;
int a = 0;
void setup() {
  Serial.begin(9600);
  if (t < 0) Serial.println("neg"); else Serial.println("pos");
  if (c) {a = 1;} else {a = 2;}
  Serial.println(a);
  if (t > 0) Serial.println("big"); else Serial.println("small");
  c = 1;
  if (c) {a = 1;} else {a = 2;}
  Serial.println(a);
}
void loop() {
}
