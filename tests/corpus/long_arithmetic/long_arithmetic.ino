// Long and unsigned long arithmetic with L and UL suffixes.
void setup() {
  Serial.begin(9600);
  long ms = 1000L * 60;
  Serial.println(ms);
  unsigned long day = 24UL * 60 * 60 * 1000;
  Serial.println(day);
  long big = 70000;
  Serial.println(big * 3);
  Serial.println(big / 7);
  Serial.println(-big % 9);
  unsigned long secs = 100000UL;
  Serial.print(secs / 3600);
  Serial.print("h ");
  Serial.print((secs % 3600) / 60);
  Serial.print("m ");
  Serial.print(secs % 60);
  Serial.println("s");
  long product = 1;
  for (int i = 1; i <= 9; i++) product *= i;
  Serial.println(product);
  long negative = -123456789;
  Serial.println(negative);
  Serial.println(2147483647L);
  Serial.println(4000000000UL);
  int a = 300, b = 200;
  long area = (long)a * b;
  Serial.println(area);
}

void loop() {}
