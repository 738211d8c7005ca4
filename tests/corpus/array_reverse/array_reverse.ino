// Reverses an array in place and rotates it left by one.
const byte LEN = 9;
int values[LEN] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

void show(const char *title) {
  Serial.print(title);
  for (byte i = 0; i < LEN; i++) {
    Serial.print(' ');
    Serial.print(values[i]);
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  show("start:");
  for (int i = 0, j = LEN - 1; i < j; i++, j--) {
    int t = values[i];
    values[i] = values[j];
    values[j] = t;
  }
  show("reversed:");
  int first = values[0];
  for (byte i = 0; i < LEN - 1; i++)
    values[i] = values[i + 1];
  values[LEN - 1] = first;
  show("rotated:");
}

void loop() {}
