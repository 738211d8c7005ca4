// Shows a count in binary on four LEDs and reads the pins back.
int leds[] = {2, 3, 4, 5};

void showCount(int n) {
  for (int b = 0; b < 4; b++)
    digitalWrite(leds[b], (n >> b) & 1 ? HIGH : LOW);
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 4; i++) pinMode(leds[i], OUTPUT);
  for (int n = 0; n < 16; n += 3) {
    showCount(n);
    Serial.print(n);
    Serial.print(": ");
    for (int b = 3; b >= 0; b--) Serial.print(digitalRead(leds[b]));
    Serial.println();
    delay(10);
  }
}

void loop() {}
