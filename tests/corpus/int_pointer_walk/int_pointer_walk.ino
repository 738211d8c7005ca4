// Walking an int array with a local pointer: sum, scale and read back.
int data[5] = {4, 8, 15, 16, 23};
int *gp = data;

void setup() {
  Serial.begin(9600);
  int *p = data;
  long sum = 0;
  for (int i = 0; i < 5; i++) {
    sum += *p;
    p++;
  }
  Serial.println(sum);
  int* q = data;
  Serial.println(q[2]);
  q[2] = 42;
  Serial.println(data[2]);
  *q = 7;
  Serial.println(data[0]);
  q++;
  Serial.println(*q);
  Serial.println(*(q + 1));
  Serial.println(gp[4]);
  gp++;
  Serial.println(*gp);
  int *end = data + 5;
  int count = 0;
  for (int *r = data; r < end; r++) count++;
  Serial.println(count);
}

void loop() {}
