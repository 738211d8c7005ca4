// Negative numbers printed in other bases show the long's bits.
void setup() {
  Serial.begin(9600);
  int minusOne = -1;
  Serial.println(minusOne, HEX);
  Serial.println(-1, HEX);
  Serial.println(-2, BIN);
  Serial.println(-8, OCT);
  long lm = -255;
  Serial.println(lm, HEX);
  Serial.println(-100, DEC);
  char c = -3;
  Serial.println(c, HEX);
  unsigned int u = 0xFFFF;
  Serial.println(u, HEX);
  Serial.println(u);
}

void loop() {}
