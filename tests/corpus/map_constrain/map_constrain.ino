// Scaling sensor ranges with map() and keeping values in range.
void setup() {
  Serial.begin(9600);
  int raws[] = {0, 100, 512, 767, 1023};
  for (int i = 0; i < 5; i++) {
    int pct = map(raws[i], 0, 1023, 0, 100);
    int pwm = map(raws[i], 0, 1023, 0, 255);
    int inverted = map(raws[i], 0, 1023, 100, 0);
    Serial.print(raws[i]);
    Serial.print(" -> ");
    Serial.print(pct);
    Serial.print("% pwm ");
    Serial.print(pwm);
    Serial.print(" inv ");
    Serial.println(inverted);
  }
  Serial.println(constrain(300, 0, 255));
  Serial.println(constrain(-12, 0, 255));
  Serial.println(constrain(77, 0, 255));
  Serial.println(map(50, 0, 100, -40, 40));
  Serial.println(abs(-17));
  Serial.println(min(3, 9) + max(3, 9));
  Serial.println(sq(12));
}

void loop() {}
