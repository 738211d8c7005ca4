// A Celsius to Fahrenheit and Kelvin table using floats.
float toF(float c) { return c * 9.0 / 5.0 + 32.0; }
float toK(float c) { return c + 273.15; }

void setup() {
  Serial.begin(9600);
  Serial.println("C\tF\tK");
  for (float c = -20.0; c <= 40.0; c += 12.5) {
    Serial.print(c, 1);
    Serial.print('\t');
    Serial.print(toF(c), 1);
    Serial.print('\t');
    Serial.println(toK(c), 2);
  }
  float body = 37.0;
  Serial.print("body: ");
  Serial.print(toF(body));
  Serial.println(" F");
}

void loop() {}
