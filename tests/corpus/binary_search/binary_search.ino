// Binary search in a sorted table, counting the probes.
int table[] = {2, 5, 8, 12, 16, 23, 38, 56, 72, 91};
const int SIZE = sizeof(table) / sizeof(table[0]);
int probes;

int findIndex(int key) {
  int lo = 0, hi = SIZE - 1;
  probes = 0;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    probes++;
    if (table[mid] == key) return mid;
    if (table[mid] < key) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}

void setup() {
  Serial.begin(9600);
  int keys[] = {23, 2, 91, 40, 56};
  for (int i = 0; i < 5; i++) {
    int at = findIndex(keys[i]);
    Serial.print(keys[i]);
    if (at < 0) Serial.print(" not found");
    else { Serial.print(" at "); Serial.print(at); }
    Serial.print(" (");
    Serial.print(probes);
    Serial.println(" probes)");
  }
}

void loop() {}
