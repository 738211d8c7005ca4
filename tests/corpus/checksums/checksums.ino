// Checksums and hashes over a message, as a serial protocol would use.
char message[] = "Hello, board!";

void setup() {
  Serial.begin(9600);
  int length = strlen(message);

  uint8_t sum8 = 0;
  uint8_t xor8 = 0;
  for (int i = 0; i < length; i++) {
    sum8 += message[i];
    xor8 ^= message[i];
  }
  Serial.print("sum8: ");
  Serial.println(sum8);
  Serial.print("xor8: ");
  Serial.println(xor8);
  uint8_t twos = ~sum8 + 1;
  Serial.print("two's complement: ");
  Serial.println(twos);

  uint16_t crc = 0xFFFF;
  for (int i = 0; i < length; i++) {
    crc ^= (uint8_t)message[i];
    for (int bit = 0; bit < 8; bit++) {
      if (crc & 1) {
        crc = (crc >> 1) ^ 0xA001;
      } else {
        crc = crc >> 1;
      }
    }
  }
  Serial.print("crc16: ");
  Serial.println(crc);

  uint16_t fletcherA = 0;
  uint16_t fletcherB = 0;
  for (int i = 0; i < length; i++) {
    fletcherA = (fletcherA + message[i]) % 255;
    fletcherB = (fletcherB + fletcherA) % 255;
  }
  Serial.print("fletcher16: ");
  Serial.println((fletcherB << 8) | fletcherA);

  uint32_t hash = 5381;
  for (int i = 0; i < length; i++) {
    hash = hash * 33 + message[i];
  }
  Serial.print("djb2: ");
  Serial.println(hash);

  uint32_t fnv = 2166136261UL;
  for (int i = 0; i < length; i++) {
    fnv ^= (uint8_t)message[i];
    fnv *= 16777619UL;
  }
  Serial.print("fnv1a: ");
  Serial.println(fnv);

  uint32_t weighted = 0;
  for (int i = 0; i < length; i++) {
    int x = message[i];
    weighted += x * 7;
  }
  Serial.print("weighted: ");
  Serial.println(weighted);
}

void loop() {
}
