// Calls on the continuation line of a statement spread over two lines.
int computeSum(int a, int b) {
  return a + b;
}

long readValue(int channel) {
  return channel * 100L;
}

int scaled(int v, int factor) { return v * factor; }

void setup() {
  Serial.begin(9600);
  int a = 12;
  int b = 30;
  int total = computeSum(a,
                         b);
  Serial.println(total);
  long offset = 5;
  long v = offset +
           readValue(3);
  Serial.println(v);
  int w = scaled(computeSum(1, 2),
                 4) + 1;
  Serial.println(w);
  total = total +
          computeSum(b, a);
  Serial.println(total);
  Serial.println(computeSum(7,
                            8));
}

void loop() {}
