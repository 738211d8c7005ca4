// Serial output in every format.
long n = 0;

void setup() {
  Serial.begin(115200);
}

void loop() {
  Serial.print("n=");
  Serial.print(n);
  Serial.print(" hex=");
  Serial.print(n, HEX);
  Serial.print(" f=");
  Serial.println(n / 3.0, 3);
  n++;
}
