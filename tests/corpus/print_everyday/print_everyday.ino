// Everyday printing: flash texts, Strings, bools, longs, floats, char buffers.
void setup() {
  Serial.begin(115200);
  Serial.println(F("flash text"));
  Serial.print(F("val="));
  Serial.println(42);
  String s = "abc";
  s += 5;
  Serial.println(s);
  bool on = true;
  Serial.println(on);
  long neg = -123456;
  Serial.println(neg);
  float f = 1.0 / 3.0;
  Serial.println(f);
  double d = 2.25;
  Serial.println(d, 1);
  Serial.print("a");
  Serial.print('\t');
  Serial.print("b\r\n");
  char buf[10] = "xyz";
  Serial.println(buf);
  Serial.write(buf, 2);
  Serial.println();
  Serial.write(buf);
  Serial.println();
  int x = 7;
  Serial.print("x = "); Serial.print(x); Serial.print(", x*2 = "); Serial.println(x * 2);
  Serial.println(1e6, 0);
  Serial.println(-0.0);
  unsigned int u = 65535;
  Serial.println(u);
  Serial.println(u, BIN);
  char c = 'x';
  Serial.println(c, DEC);
}
void loop() {}
