// Converts three analog readings to volts.
void printVolts(int pin) {
  int raw = analogRead(pin);
  float volts = raw * (5.0 / 1023.0);
  Serial.print("A");
  Serial.print(pin - A0);
  Serial.print(": ");
  Serial.print(raw);
  Serial.print(" = ");
  Serial.print(volts);
  Serial.println(" V");
}

void setup() {
  Serial.begin(9600);
  printVolts(A0);
  printVolts(A1);
  printVolts(A2);
  int mv = analogRead(A0) * 5000L / 1023;
  Serial.print("A0 in mV: ");
  Serial.println(mv);
}

void loop() {}
