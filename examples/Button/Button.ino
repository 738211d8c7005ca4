// Lights the LED on pin 13 while the button on pin 2 is pressed.
// The button pulls the pin to ground, so a press reads LOW.
// Headless: pinwright-cli run Button.ino --pin 2=0 --ms 100

const int buttonPin = 2;
const int ledPin = 13;
int presses = 0;
int lastState = HIGH;

void setup() {
  pinMode(ledPin, OUTPUT);
  pinMode(buttonPin, INPUT_PULLUP);
  Serial.begin(9600);
  Serial.println("Press the button on pin 2");
}

void loop() {
  int state = digitalRead(buttonPin);
  if (state != lastState) {
    if (state == LOW) {
      presses++;
      digitalWrite(ledPin, HIGH);
      Serial.print("Pressed ");
      Serial.print(presses);
      Serial.println(" times");
    } else {
      digitalWrite(ledPin, LOW);
      Serial.println("Released");
    }
    lastState = state;
  }
  delay(10);
}
