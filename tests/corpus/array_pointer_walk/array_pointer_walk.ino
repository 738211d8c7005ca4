// Arrays handed to functions as pointers and walked with *(p + i), the
// way C textbooks write it.
int data[4] = {5, 6, 7, 8};

void fill(int* p, int n, int start) {
  for (int i = 0; i < n; i++) *(p + i) = start + i;
}

long total(const int* p, int n) {
  long s = 0;
  for (int i = 0; i < n; i++) s += *(p + i);
  return s;
}

void show(int* p, int n) {
  Serial.print(*p);
  for (int i = 1; i < n; i++) {
    Serial.print(',');
    Serial.print(*(p + i));
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  show(data, 4);
  Serial.println(total(data, 4));
  int k = *(data + 1) + 100;
  Serial.println(k);
  k = 100 + *(data + 2);
  Serial.println(k);
  Serial.println(*(data + 1) * 2);
  *(data + 3) = 80;
  *data = 1;
  int i = 2;
  *(data + i) += 5;
  show(data, 4);
  Serial.println(*(data + i - 1));
  int buffer[6];
  fill(buffer, 6, 10);
  show(buffer, 6);
  Serial.println(total(buffer, 6));
}

void loop() {
}
