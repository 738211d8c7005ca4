// Arrays handed to functions are changed in place.
#define COUNT 6

void fill(int arr[], int n, int start, int step) {
  for (int i = 0; i < n; i++) arr[i] = start + i * step;
}

void printAll(int arr[], int n) {
  for (int i = 0; i < n; i++) {
    Serial.print(arr[i]);
    if (i < n - 1) Serial.print(", ");
  }
  Serial.println();
}

void scale(int *arr, int n, int factor) {
  for (int i = 0; i < n; i++)
    arr[i] *= factor;
}

void swapValues(int &a, int &b) {
  int t = a;
  a = b;
  b = t;
}

void setup() {
  Serial.begin(9600);
  int data[COUNT];
  fill(data, COUNT, 5, 3);
  printAll(data, COUNT);
  scale(data, COUNT, 2);
  printAll(data, COUNT);
  swapValues(data[0], data[COUNT - 1]);
  printAll(data, COUNT);
}

void loop() {
}
