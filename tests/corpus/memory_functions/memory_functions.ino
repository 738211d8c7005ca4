// Buffers cleared, filled and copied with memset and memcpy.
int history[6] = {5, -3, 700, 12, 9, 1};
int backup[6];
byte frame[8];
long totals[3] = {100000L, -2L, 7L};
float gains[4] = {1.5, -0.25, 3.0, 8.0};
float saved[4];
char name[10] = "pinwright";

void printInts(const char *label, int *values, int count) {
  Serial.print(label);
  for (int i = 0; i < count; i++) {
    Serial.print(' ');
    Serial.print(values[i]);
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  memcpy(backup, history, sizeof(history));
  printInts("backup", backup, 6);
  memset(history, 0, sizeof(history));
  printInts("cleared", history, 6);
  memset(history, -1, 2 * sizeof(int));
  printInts("minus ones", history, 6);
  memset(history, 1, 5);
  printInts("odd count", history, 6);

  memset(frame, 0xAA, sizeof(frame));
  frame[7] = 0x55;
  for (int i = 0; i < 8; i++) {
    Serial.print(frame[i], HEX);
    Serial.print(i < 7 ? ":" : "\n");
  }
  memset(frame, 0, 4);
  Serial.println(frame[3]);
  Serial.println(frame[4]);

  memcpy(saved, gains, sizeof(gains));
  Serial.println(saved[1], 2);
  Serial.println(saved[3], 1);
  memset(totals, 0, sizeof(long));
  Serial.println(totals[0]);
  Serial.println(totals[1]);

  memset(name, '*', 3);
  Serial.println(name);
  memcpy(&backup[0], &history[0], 4);
  printInts("copied two", backup, 6);
  memmove(history, backup, sizeof(backup));
  printInts("moved", history, 6);
}

void loop() {
}
