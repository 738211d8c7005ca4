// An XOR checksum, a byte sum and a CRC-8 over a small packet.
byte packet[] = {0x02, 0x10, 0xA5, 0x3C, 0xFF, 0x00, 0x7E};

byte crc8(const byte *data, int len) {
  byte crc = 0x00;
  for (int i = 0; i < len; i++) {
    crc ^= data[i];
    for (int b = 0; b < 8; b++) {
      if (crc & 0x80) crc = (crc << 1) ^ 0x07;
      else crc <<= 1;
    }
  }
  return crc;
}

void setup() {
  Serial.begin(9600);
  byte x = 0;
  unsigned int sum = 0;
  for (unsigned int i = 0; i < sizeof(packet); i++) {
    x ^= packet[i];
    sum += packet[i];
  }
  Serial.print("xor 0x");
  Serial.println(x, HEX);
  Serial.print("sum ");
  Serial.println(sum);
  Serial.print("sum byte 0x");
  Serial.println((byte)sum, HEX);
  Serial.print("crc8 0x");
  Serial.println(crc8(packet, sizeof(packet)), HEX);
}

void loop() {}
