// Compound assignments and increments, before and after.
void setup() {
  Serial.begin(9600);
  int x = 10;
  x += 5;  Serial.println(x);
  x -= 3;  Serial.println(x);
  x *= 4;  Serial.println(x);
  x /= 5;  Serial.println(x);
  x %= 4;  Serial.println(x);
  x <<= 3; Serial.println(x);
  x >>= 1; Serial.println(x);
  x |= 1;  Serial.println(x);
  x &= 6;  Serial.println(x);
  x ^= 15; Serial.println(x);
  int i = 5;
  int a = i++;
  int b = ++i;
  Serial.print(a); Serial.print(' '); Serial.print(b); Serial.print(' '); Serial.println(i);
  int c = i--;
  int d = --i;
  Serial.print(c); Serial.print(' '); Serial.print(d); Serial.print(' '); Serial.println(i);
  float f = 1.5;
  f *= 3;
  f -= 0.25;
  Serial.println(f);
  long total = 0;
  for (int k = 1; k <= 100; k++) total += k;
  Serial.println(total);
}

void loop() {}
