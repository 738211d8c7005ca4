// Interval checks written the rollover-safe way, tried with timestamps
// on both sides of the 32-bit wrap of millis().
unsigned long lastEvent = 4294967000UL;
const unsigned long INTERVAL = 1000;

bool due(unsigned long now) {
  return now - lastEvent >= INTERVAL;
}

void setup() {
  Serial.begin(9600);
  unsigned long samples[5] = {4294967100UL, 4294967295UL, 0, 703, 705};
  for (int i = 0; i < 5; i++) {
    unsigned long now = samples[i];
    unsigned long elapsed = now - lastEvent;
    Serial.print("now ");
    Serial.print(now);
    Serial.print(" elapsed ");
    Serial.print(elapsed);
    Serial.print(" due ");
    Serial.println(due(now));
  }

  unsigned long wrapped = 4294967295UL;
  wrapped++;
  Serial.print("after the top: ");
  Serial.println(wrapped);
  unsigned long start = 10;
  unsigned long later = 5;
  Serial.print("backwards difference: ");
  Serial.println(later - start);

  unsigned int ticks = 65535;
  ticks += 2;
  Serial.print("16-bit ticks: ");
  Serial.println(ticks);

  unsigned long deadline = 4294967290UL + 20;
  Serial.print("deadline past the wrap: ");
  Serial.println(deadline);
  Serial.print("naive check says late: ");
  Serial.println(100UL > deadline);
  Serial.print("safe check says late: ");
  Serial.println((long)(100UL - deadline) > 0);

  unsigned long stamp = 0;
  Serial.print("unsigned vs -1: ");
  Serial.println(stamp > -1);
  Serial.print("long vs -1: ");
  Serial.println((long)stamp > -1);
}

void loop() {
}
