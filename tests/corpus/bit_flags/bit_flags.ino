// Packing status flags into bytes and words with masks and shifts.
const byte FLAG_READY = 1 << 0;
const byte FLAG_ERROR = 1 << 3;
const byte FLAG_BUSY = 1 << 7;

void printBits(byte value) {
  for (int bit = 7; bit >= 0; bit--) {
    Serial.print((value >> bit) & 1);
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  byte status = 0;
  status |= FLAG_READY;
  status |= FLAG_BUSY;
  printBits(status);
  Serial.println(status);

  status &= ~FLAG_READY;
  printBits(status);
  status ^= FLAG_ERROR;
  Serial.println(status);
  Serial.println((status & FLAG_ERROR) != 0);

  byte nibbles = 0x3C;
  byte swapped = (nibbles << 4) | (nibbles >> 4);
  Serial.println(swapped, HEX);

  byte mask = 0x0F;
  Serial.println(~mask);
  byte inverted = ~mask;
  Serial.println(inverted);

  int word16 = 0;
  Serial.println(~word16);
  unsigned int allOnes = ~0;
  Serial.println(allOnes);

  int negative = -100;
  Serial.println(negative >> 2);
  Serial.println(negative / 4);
  Serial.println(negative % 7);
  Serial.println(-7 / 2);
  Serial.println(-7 % 3);

  unsigned int high = 0xABCD;
  byte upper = high >> 8;
  byte lower = high & 0xFF;
  Serial.println(upper, HEX);
  Serial.println(lower, HEX);
  unsigned int joined = (upper << 8) | lower;
  Serial.println(joined);

  unsigned long packed = ((unsigned long)upper << 24) | ((unsigned long)lower << 16) | 0x1234;
  Serial.println(packed);

  int count = 0;
  byte value = 0xB5;
  while (value) {
    count += value & 1;
    value >>= 1;
  }
  Serial.print("set bits: ");
  Serial.println(count);
  Serial.println(1 << 15);
  Serial.println(1L << 20);
}

void loop() {
}
