void setup() {}
void loop() { blink(); }

int passes = 0;

void blink() {
  if (passes == 0) Serial.begin(9600);
  if (passes < 3) { passes++; Serial.print("pass "); Serial.println(passes); }
  delay(5);
}
