// Converts raw readings to physical units with integer and float maths.
int raw[4] = {0, 205, 512, 1023};

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 4; i++) {
    long millivolts = (long)raw[i] * 5000 / 1023;
    float volts = raw[i] * 5.0 / 1023.0;
    int mv = volts * 1000;
    Serial.print(raw[i]);
    Serial.print(" -> ");
    Serial.print(millivolts);
    Serial.print(" mV, ");
    Serial.print(volts);
    Serial.print(" V, truncated ");
    Serial.println(mv);
  }

  int celsius[3] = {-40, 0, 37};
  for (int i = 0; i < 3; i++) {
    int fahrenheit = celsius[i] * 9 / 5 + 32;
    float exact = celsius[i] * 1.8 + 32;
    Serial.print(celsius[i]);
    Serial.print(" C = ");
    Serial.print(fahrenheit);
    Serial.print(" F (");
    Serial.print(exact);
    Serial.println(")");
  }

  float distance = 123.9;
  int whole = distance;
  Serial.print("whole centimetres: ");
  Serial.println(whole);
  int below = -7.8;
  Serial.print("minus 7.8 as int: ");
  Serial.println(below);
  int nine = 9.99;
  Serial.print("9.99 as int: ");
  Serial.println(nine);

  unsigned long seconds = 100000;
  unsigned int hours = seconds / 3600;
  byte minutes = (seconds % 3600) / 60;
  byte secs = seconds % 60;
  Serial.print(hours);
  Serial.print(":");
  Serial.print(minutes);
  Serial.print(":");
  Serial.println(secs);

  long msPerMinute = 1000L * 60;
  Serial.print("ms per minute: ");
  Serial.println(msPerMinute);
  unsigned long msPerDay = 24UL * 60 * 60 * 1000;
  Serial.print("ms per day: ");
  Serial.println(msPerDay);
  long big = 40000;
  Serial.print("a long literal: ");
  Serial.println(big);
}

void loop() {
}
