// Reads whole numbers with parseInt and prints their squares.
void setup() {
  Serial.begin(9600);
  Serial.println("enter numbers");
}

void loop() {
  if (Serial.available() > 0) {
    int value = Serial.parseInt();
    if (Serial.read() == '\n') {
      Serial.print(value);
      Serial.print(" squared is ");
      Serial.println((long)value * value);
    }
  }
}
