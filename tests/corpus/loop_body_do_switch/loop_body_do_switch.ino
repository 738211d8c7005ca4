// A do loop and a switch as a for loop's unbraced body.
void setup() {
  Serial.begin(9600);
  int count = 0;
  for (int a = 0; a < 3; a++)
    do {
      count++;
    } while (count % 4 != 0);
  Serial.print("for-do=");
  Serial.println(count);

  count = 0;
  for (int a = 0; a < 3; a++)
    switch (a) {
      case 0: count += 1; break;
      case 1: count += 10; break;
      default: count += 100; break;
    }
  Serial.print("for-switch=");
  Serial.println(count);
  Serial.println("done");
}

void loop() {
}
