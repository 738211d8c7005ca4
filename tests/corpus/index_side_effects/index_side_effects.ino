// Indexes with ++ inside them run their side effect once.
int arr[5] = {1, 2, 3, 4, 5};
int k = 0;

void setup() {
  Serial.begin(9600);
  arr[k++] += 10;
  Serial.println(arr[0]);
  Serial.println(arr[1]);
  Serial.println(k);

  int buf[4];
  int pos = 0;
  buf[pos++] = 7;
  buf[pos++] = 8;
  buf[pos++] = 9;
  Serial.println(pos);
  for (int i = 0; i < pos; i++) Serial.print(buf[i]);
  Serial.println();

  int j = 4;
  arr[--j] *= 3;
  Serial.println(arr[3]);
  Serial.println(j);
  int x = arr[j--];
  Serial.println(x);
  Serial.println(j);
}

void loop() {}
