// Reads two buttons wired to ground with the internal pull-ups on.
const int buttonA = 2;
const int buttonB = 3;

void setup() {
  Serial.begin(9600);
  pinMode(buttonA, INPUT_PULLUP);
  pinMode(buttonB, INPUT_PULLUP);
  pinMode(LED_BUILTIN, OUTPUT);
  for (int i = 0; i < 3; i++) {
    int a = digitalRead(buttonA);
    int b = digitalRead(buttonB);
    Serial.print("A=");
    Serial.print(a);
    Serial.print(" B=");
    Serial.println(b);
    if (a == LOW) {
      digitalWrite(LED_BUILTIN, HIGH);
      Serial.println("A pressed");
    }
    if (b == LOW) Serial.println("B pressed");
    delay(20);
  }
}

void loop() {}
