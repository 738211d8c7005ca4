// Prints a 6 by 6 multiplication table with nested braced loops.
#define SIZE 6

void setup() {
  Serial.begin(115200);
  Serial.print("   |");
  for (int c = 1; c <= SIZE; c++) {
    if (c < 10) Serial.print(' ');
    Serial.print(' ');
    Serial.print(c);
  }
  Serial.println();
  Serial.println("---+------------------");
  for (int r = 1; r <= SIZE; r++) {
    Serial.print(' ');
    Serial.print(r);
    Serial.print(" |");
    for (int c = 1; c <= SIZE; c++) {
      int p = r * c;
      if (p < 10) {
        Serial.print("  ");
      } else {
        Serial.print(' ');
      }
      Serial.print(p);
    }
    Serial.println();
  }
}

void loop() {
}
