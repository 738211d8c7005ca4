// Masks, shifts and the bit helpers used to pack flags into a byte.
byte flags = 0;

void printBits(byte v) {
  for (int i = 7; i >= 0; i--) Serial.print(bitRead(v, i));
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  bitSet(flags, 0);
  bitSet(flags, 3);
  printBits(flags);
  flags |= 0x40;
  printBits(flags);
  bitClear(flags, 0);
  printBits(flags);
  flags ^= 0xFF;
  printBits(flags);
  Serial.println(flags & 0x0F);
  Serial.println(flags >> 4);
  Serial.println(1 << 10);
  Serial.println(0xF0 | 0x0F);
  Serial.println(0xAA ^ 0x55);
  Serial.println(~0);
  unsigned int word16 = 0xBEEF;
  Serial.println(highByte(word16), HEX);
  Serial.println(lowByte(word16), HEX);
  Serial.println(word16 >> 8, HEX);
  Serial.println(bit(5));
  long mask = 1L << 20;
  Serial.println(mask);
}

void loop() {}
