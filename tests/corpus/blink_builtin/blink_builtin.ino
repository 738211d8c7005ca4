// Blinks the on-board LED a few times and reports its state each time.
int blinks = 0;

void setup() {
  Serial.begin(9600);
  pinMode(LED_BUILTIN, OUTPUT);
  Serial.print("LED on pin ");
  Serial.println(LED_BUILTIN);
}

void loop() {
  if (blinks < 3) {
    digitalWrite(LED_BUILTIN, HIGH);
    Serial.print("on ");
    Serial.println(digitalRead(LED_BUILTIN));
    delay(200);
    digitalWrite(LED_BUILTIN, LOW);
    Serial.print("off ");
    Serial.println(digitalRead(LED_BUILTIN) + 10);
    delay(200);
    blinks++;
    if (blinks == 3) Serial.println("done");
  }
}
