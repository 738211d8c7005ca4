// Uptime after some delays, in whole seconds.
unsigned long started;

void setup() {
  Serial.begin(9600);
  started = millis();
  delay(1500);
  Serial.print("whole seconds after 1.5 s: ");
  Serial.println(millis() / 1000);
  delay(2000);
  Serial.print("whole seconds after 3.5 s: ");
  Serial.println(millis() / 1000);
  unsigned long mark = millis();
  delay(250);
  unsigned long elapsed = millis() - mark;
  Serial.print("250 ms passed: ");
  Serial.println(elapsed >= 240 && elapsed < 300 ? "yes" : "no");
  Serial.print("total over 3 s: ");
  Serial.println(millis() - started > 3000 ? "yes" : "no");
}

void loop() {}
