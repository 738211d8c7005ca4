void setup() { Serial.begin(9600); Serial.println("start"); }
void loop() { tick(); }

int ticks = 0;
int doubled = 0;

int sq2(int x) { return x * x; }
void report() { Serial.print("tick "); Serial.println(ticks); }
void twice() { doubled = ticks * 2; report(); }

void tick() {
  if (ticks >= 3) return;
  ticks++;
  twice();
  if (ticks == 3) {
    for (int i = 1; i <= 3; i++) Serial.print(sq2(i));
    Serial.println();
    Serial.print("doubled ");
    Serial.println(doubled);
  }
  delay(10);
}
