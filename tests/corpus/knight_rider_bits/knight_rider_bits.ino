// A light bouncing across eight LEDs, drawn from the bits of a byte.
byte pattern = 1;
bool goingLeft = true;

void draw(byte p) {
  for (int i = 7; i >= 0; i--) Serial.print((p & (1 << i)) ? 'O' : '-');
  Serial.print("  ");
  Serial.println(p, BIN);
}

void setup() {
  Serial.begin(9600);
  for (int step = 0; step < 16; step++) {
    draw(pattern);
    if (goingLeft) {
      pattern <<= 1;
      if (pattern == 0x80) goingLeft = false;
    } else {
      pattern >>= 1;
      if (pattern == 0x01) goingLeft = true;
    }
  }
}

void loop() {}
