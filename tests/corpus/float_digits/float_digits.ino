// Sensor readings printed with a chosen number of decimals.
void setup() {
  Serial.begin(9600);
  float readings[] = {23.456, -2.5, 0.5, 1.005, 54321.0, 123.456, 0.0, -0.004};
  for (int i = 0; i < 8; i++) {
    float r = readings[i];
    Serial.print(r);
    Serial.print(" | ");
    Serial.print(r, 0);
    Serial.print(" | ");
    Serial.print(r, 1);
    Serial.print(" | ");
    Serial.println(r, 3);
  }
  Serial.println(3.14159, 4);
  Serial.println(2.0 / 3.0, 6);
  float huge = 5000000000.0;
  Serial.println(huge);
  Serial.println(-huge);
  float volts = 4.9951;
  Serial.print("Voltage: ");
  Serial.print(volts, 2);
  Serial.println(" V");
  float tiny = 0.000123;
  Serial.println(tiny, 5);
}

void loop() {
}
