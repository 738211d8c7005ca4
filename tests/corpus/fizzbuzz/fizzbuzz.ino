// The classic: Fizz for multiples of 3, Buzz for 5, FizzBuzz for both.
void setup() {
  Serial.begin(115200);
  for (int i = 1; i <= 20; i++) {
    if (i % 15 == 0)
      Serial.println("FizzBuzz");
    else if (i % 3 == 0)
      Serial.println("Fizz");
    else if (i % 5 == 0)
      Serial.println("Buzz");
    else
      Serial.println(i);
  }
}

void loop() {
}
