// Casting to float before dividing keeps the fraction.
int total = 7;
int n = 2;

void setup() {
  Serial.begin(9600);
  Serial.println(total / n);
  Serial.println((float)total / n);
  Serial.println((float)3 / 8 * 100);
  Serial.println(3 / 8 * 100);
  Serial.println(float(total) / float(n), 3);
  float ratio = 22 / 7;
  Serial.println(ratio);
  ratio = 22.0 / 7;
  Serial.println(ratio, 5);
  int percent = (int)(0.756 * 100);
  Serial.println(percent);
  long big = (long)total * 10000;
  Serial.println(big);
  Serial.println((int)3.99 + (int)-3.99);
  float f = 5 / 2 + 0.5;
  Serial.println(f);
}

void loop() {}
