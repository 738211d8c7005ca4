// A braced for loop as the unbraced body of a while loop: each time the for
// ends, the while tests again.
void setup() {
  Serial.begin(9600);
  int count = 0;
  int n = 5;
  while (n > 0)
    for (int i = 0; i < n--; i++) {
      count += 10;
    }
  Serial.print("while-for=");
  Serial.println(count);
  Serial.println("done");
}

void loop() {
}
