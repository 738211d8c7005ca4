int n = 0;
void setup() { Serial.begin(9600); }
void loop() { tick(); }
void tick() {
  if (n < 3) {
    n++;
    Serial.println(n);
  }
}
void spare() {
  Serial.println("never");
}
