// Measures short delays with micros() and reports them coarsely.
void setup() {
  Serial.begin(9600);
  unsigned long t0 = micros();
  delay(50);
  unsigned long d = micros() - t0;
  Serial.print("at least 50 ms: ");
  Serial.println(d >= 50000 ? "yes" : "no");
  Serial.print("under 60 ms: ");
  Serial.println(d < 60000 ? "yes" : "no");
  t0 = micros();
  delayMicroseconds(500);
  d = micros() - t0;
  Serial.print("about 0.5 ms: ");
  Serial.println(d >= 490 && d < 2000 ? "yes" : "no");
  Serial.print("whole ms: ");
  Serial.println(d / 1000);
}

void loop() {}
