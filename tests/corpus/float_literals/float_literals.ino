// Every way of writing a float literal.
void setup() {
  Serial.begin(9600);
  float a = 1.0f;
  float b = .5;
  float c = 2.f;
  float d = 1e3;
  float e = 1.5e-3;
  float f = 2.5E2;
  Serial.println(a);
  Serial.println(b);
  Serial.println(c);
  Serial.println(d);
  Serial.println(e, 4);
  Serial.println(f);
  Serial.println(a + b + c);
  Serial.println(d * e);
  double g = 0.125;
  Serial.println(g, 3);
  Serial.println(10 / 4.0);
  Serial.println(-0.75);
}

void loop() {}
