// Sensor readings gathered in structures: a reading is returned by a
// function, kept in an array, copied whole and summarised by reference.

struct Reading {
  int channel;
  int raw;
  float volts;
};

struct Summary {
  int count;
  int lowest;
  int highest;
  long total;
};

Reading history[4];

Reading makeReading(int channel, int raw) {
  Reading r;
  r.channel = channel;
  r.raw = raw;
  r.volts = raw * 5.0 / 1023.0;
  return r;
}

void addTo(Summary &s, const Reading &r) {
  if (s.count == 0 || r.raw < s.lowest) s.lowest = r.raw;
  if (s.count == 0 || r.raw > s.highest) s.highest = r.raw;
  s.total += r.raw;
  s.count++;
}

void printReading(Reading r) {
  Serial.print("channel ");
  Serial.print(r.channel);
  Serial.print(": ");
  Serial.print(r.raw);
  Serial.print(" = ");
  Serial.print(r.volts, 2);
  Serial.println(" V");
}

void setup() {
  Serial.begin(9600);
  int raws[4] = {0, 512, 1023, 200};
  for (int i = 0; i < 4; i++) {
    history[i] = makeReading(i, raws[i]);
  }
  Summary sum = {0, 0, 0, 0};
  for (int i = 0; i < 4; i++) {
    printReading(history[i]);
    addTo(sum, history[i]);
  }
  Serial.print("count ");
  Serial.print(sum.count);
  Serial.print(" min ");
  Serial.print(sum.lowest);
  Serial.print(" max ");
  Serial.print(sum.highest);
  Serial.print(" mean ");
  Serial.println(sum.total / sum.count);
  Reading copy = history[1];
  history[1].raw = 0;
  printReading(copy);
  printReading(makeReading(9, 1000));
  Serial.println(sizeof(Reading));
}

void loop() {
}
