// A light sensor's level as a percentage, a band and a bar.
const int sensorPin = A0;

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 2; i++) {
    int raw = analogRead(sensorPin);
    int percent = map(raw, 0, 1023, 0, 100);
    Serial.print("light ");
    Serial.print(percent);
    Serial.print("% ");
    if (raw < 300) Serial.println("dark");
    else if (raw < 700) Serial.println("dim");
    else Serial.println("bright");
    int bars = percent / 10;
    for (int b = 0; b < 10; b++) Serial.print(b < bars ? '#' : '.');
    Serial.println();
    delay(100);
  }
}

void loop() {}
