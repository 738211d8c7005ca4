void setup() { Serial.begin(9600); report(); }
void loop() {}
void oldBlink() {
  Serial.println("oldBlink is no longer called");
  digitalWrite(13, HIGH);
}

int readings = 3;

void report() {
  Serial.print("readings: ");
  Serial.println(readings);
  finish();
}

void finish() { Serial.println("report done"); }
