// Reads the voltage on A0 and prints it in volts, twice a second.
// Headless: pinwright-cli run AnalogVolts.ino --analog A0=512 --ms 1200

void setup() {
  Serial.begin(9600);
}

void loop() {
  int reading = analogRead(A0);
  float volts = reading * 5.0 / 1023.0;
  Serial.print("A0 = ");
  Serial.print(reading);
  Serial.print(" -> ");
  Serial.print(volts, 2);
  Serial.println(" V");
  delay(500);
}
