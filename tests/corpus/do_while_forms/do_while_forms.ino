// do-while loops: on one line, spread over lines, and one that runs once.
void setup() {
  Serial.begin(9600);
  int k = 0;
  do { k++; } while (k < 3);
  Serial.println(k);

  int value = 1;
  do
  {
    value = value * 3;
    Serial.print(value);
    Serial.print(' ');
  } while (value < 200);
  Serial.println();

  int tries = 10;
  do {
    Serial.println("runs once");
  } while (tries < 5);

  int digits = 0;
  long number = 907214;
  do {
    digits++;
    number /= 10;
  }
  while (number != 0);
  Serial.print("digits: ");
  Serial.println(digits);
}

void loop() {}
