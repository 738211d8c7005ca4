// Where the board's 8, 16 and 32-bit integers show in everyday code.
void setup() {
  Serial.begin(9600);
  byte b = 255;
  b++;
  Serial.println(b);
  byte small = 10;
  small -= 20;
  Serial.println(small);
  byte big = 300;
  Serial.println(big);

  unsigned int u = 0;
  u--;
  Serial.println(u);
  Serial.println((byte)-1);
  Serial.println((unsigned int)-1);
  Serial.println((int)40000L);
  Serial.println((byte)300);
  Serial.println((char)65);

  int a = 300;
  int c = 200;
  long product = (long)a * c;
  Serial.println(product);
  long widened = a * 200L;
  Serial.println(widened);

  int counter = 0;
  long squares = 0;
  for (int i = 0; i < 100; i++) {
    counter++;
    squares += i * i;
  }
  Serial.println(counter);
  Serial.println(squares);

  bool flag = 5;
  Serial.println(flag);
  bool empty = 0;
  Serial.println(empty);
  int count = 3;
  bool any = count;
  Serial.println(any);

  Serial.println(abs(-5));
  Serial.println(abs(7 - 12));
  Serial.println(-1 < 1UL);
  Serial.println(-1 < 1U);
  Serial.println(-1 < 1L);
  Serial.println(0xFFFF);
  Serial.println(0x7FFF + 1L);
  Serial.println(50000U);
  Serial.println(40000 / 2);
  unsigned int half = 65535U / 2;
  Serial.println(half);
  int negHalf = -32767 / 2;
  Serial.println(negHalf);
  long quotient = -100000L / 3;
  Serial.println(quotient);
  Serial.println(-100000L % 3);
}

void loop() {
}
