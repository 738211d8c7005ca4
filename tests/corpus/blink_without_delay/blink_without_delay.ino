// Toggles the LED on a millis() schedule instead of delay().
const int ledPin = 13;
const long interval = 10;
unsigned long previousMillis = 0;
int ledState = LOW;
int toggles = 0;

void setup() {
  pinMode(ledPin, OUTPUT);
  Serial.begin(9600);
  Serial.println("blinking");
}

void loop() {
  if (toggles >= 6) return;
  unsigned long currentMillis = millis();
  if (currentMillis - previousMillis >= interval) {
    previousMillis = currentMillis;
    if (ledState == LOW)
      ledState = HIGH;
    else
      ledState = LOW;
    digitalWrite(ledPin, ledState);
    toggles++;
    Serial.print("toggle ");
    Serial.print(toggles);
    Serial.print(" led ");
    Serial.println(digitalRead(ledPin) == HIGH ? "on" : "off");
  }
}
