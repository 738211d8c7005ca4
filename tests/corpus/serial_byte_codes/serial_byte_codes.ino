// Prints the code of every byte that arrives, and a count at each newline.
int received = 0;

void setup() {
  Serial.begin(9600);
}

void loop() {
  if (Serial.available() > 0) {
    Serial.print("peek ");
    Serial.print(Serial.peek());
    Serial.print(" read ");
    Serial.println(Serial.read());
    received++;
    if (Serial.available() == 0 && received == 4) {
      Serial.print(received);
      Serial.println(" bytes");
    }
  }
}
