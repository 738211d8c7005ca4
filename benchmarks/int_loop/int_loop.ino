// Integer arithmetic in a counted loop.
long total = 0;

void setup() {
}

void loop() {
  for (int i = 0; i < 1000; i++) {
    total = total + i * 3 - (i >> 1);
    total = total % 100000;
  }
}
