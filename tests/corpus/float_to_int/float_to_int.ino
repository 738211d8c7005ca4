// Storing a float in an integer drops the fraction (toward zero).
void setup() {
  Serial.begin(9600);
  int x = 9.99;
  int n = -7.8;
  Serial.println(x);
  Serial.println(n);
  float volts = 3.2768;
  int mv = volts * 1000;
  Serial.println(mv);
  long big = 123456.9;
  Serial.println(big);
  byte level = 200.7;
  Serial.println(level);
  float t = 21.65;
  int whole = t;
  int tenths = (t - whole) * 10;
  Serial.print(whole);
  Serial.print('.');
  Serial.println(tenths);
  Serial.println(round(2.5));
  Serial.println(round(-2.5));
  Serial.println(floor(-2.5));
  Serial.println(ceil(2.1));
}

void loop() {}
