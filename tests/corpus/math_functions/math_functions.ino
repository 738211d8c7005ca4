// The math library: roots, powers, rounding and trigonometry.
void setup() {
  Serial.begin(9600);
  Serial.println(sqrt(2), 4);
  Serial.println(sqrt(144));
  Serial.println(pow(2, 8));
  Serial.println(pow(1.5, 3), 3);
  Serial.println(fmod(7.5, 2));
  Serial.println(fabs(-3.25) + 1);
  Serial.println(sin(0));
  Serial.println(cos(0));
  Serial.println(sin(PI / 2), 3);
  Serial.println(atan2(1, 1) * 180 / PI);
  Serial.println(exp(1), 5);
  Serial.println(log(100), 4);
  Serial.println(log10(1000));
  float hyp = sqrt(3 * 3 + 4 * 4);
  Serial.println(hyp);
  Serial.println(floor(7.9));
  Serial.println(ceil(7.1));
}

void loop() {}
