// Floats printed with a chosen number of decimals.
void setup() {
  Serial.begin(9600);
  float v = 3.14159;
  for (int d = 0; d <= 5; d++) {
    Serial.print(d);
    Serial.print(": ");
    Serial.println(v, d);
  }
  Serial.println(54321.0, 1);
  Serial.println(123.456, 0);
  Serial.println(-2.5, 0);
  Serial.println(0.5, 0);
  Serial.println(1.005, 2);
  Serial.println(-0.001, 2);
  Serial.println(99.999);
  Serial.println(1000000.0);
  Serial.println(0.1 + 0.2, 6);
  float volts = 4.9951;
  Serial.print("V=");
  Serial.print(volts, 3);
  Serial.println("V");
}

void loop() {}
