// Casts give the value of the type they name.
void setup() {
  Serial.begin(9600);
  Serial.println((byte)-1);
  Serial.println((unsigned int)-1);
  Serial.println((byte)300);
  Serial.println((char)66);
  Serial.println((long)40000);
  Serial.println((unsigned long)-1);
  int negative = -200;
  byte low = negative & 0xFF;
  Serial.println(low);
  unsigned int big = 50000;
  long asLong = big;
  Serial.println(asLong);
  Serial.println((int)'z');
  Serial.println((bool)5);
  bool f = negative;
  Serial.println(f);
  Serial.println((float)1 / 4);
}

void loop() {}
