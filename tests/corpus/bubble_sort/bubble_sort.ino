// Sorts an array with bubble sort and prints each pass.
int data[] = {64, 34, 25, 12, 22, 11, 90};
int n = sizeof(data) / sizeof(int);

void printArray() {
  for (int i = 0; i < n; i++) {
    Serial.print(data[i]);
    Serial.print(' ');
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  printArray();
  for (int pass = 0; pass < n - 1; pass++) {
    bool swapped = false;
    for (int j = 0; j < n - 1 - pass; j++) {
      if (data[j] > data[j + 1]) {
        int tmp = data[j];
        data[j] = data[j + 1];
        data[j + 1] = tmp;
        swapped = true;
      }
    }
    Serial.print("pass ");
    Serial.print(pass + 1);
    Serial.print(": ");
    printArray();
    if (!swapped) break;
  }
  Serial.print("median: ");
  Serial.println(data[n / 2]);
}

void loop() {}
