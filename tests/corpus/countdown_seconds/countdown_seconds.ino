// A countdown that prints once a second from loop().
int remaining = 3;

void setup() {
  Serial.begin(9600);
  Serial.println("countdown");
}

void loop() {
  if (remaining < 0) return;
  if (remaining == 0) {
    Serial.println("go!");
    Serial.print("seconds since start: ");
    Serial.println((millis() + 500) / 1000);
  } else {
    Serial.println(remaining);
  }
  remaining--;
  delay(1000);
}
