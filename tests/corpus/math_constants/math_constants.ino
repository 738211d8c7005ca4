// Circle and angle maths with the board's constants printed directly,
// octal and binary literals, and the float special values.
void setup() {
  Serial.begin(9600);
  Serial.println(PI);
  Serial.println(PI, 5);
  Serial.println(HALF_PI);
  Serial.println(TWO_PI, 4);
  Serial.println(DEG_TO_RAD, 6);
  Serial.println(RAD_TO_DEG);
  int whole = PI;
  Serial.println(whole);
  long scaled = TWO_PI * 10;
  Serial.println(scaled);
  float r = 2;
  Serial.println(PI * r * r);
  Serial.println(degrees(PI));
  Serial.println(sin(HALF_PI));
  Serial.println((int)(PI * 100) % 7);
  Serial.println(012);
  int mode = 0755;
  Serial.println(mode);
  Serial.println(mode, OCT);
  Serial.println(-017);
  Serial.println(B1010 + 0b11);
  Serial.println(NAN);
  Serial.println(INFINITY);
  Serial.println(-INFINITY);
  float missing = NAN;
  Serial.println(isnan(missing));
  Serial.println(5e9);
  Serial.println(sqrt(-1));
}

void loop() {
}
