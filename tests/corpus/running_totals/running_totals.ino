// Accumulates scaled readings per channel; the scaling is a function of
// the sketch and the channel index moves on as it is used.
int channels[4] = {0, 0, 0, 0};
int raw[6] = {120, 340, 560, 780, 910, 1020};

int scaled(int value) {
  return map(value, 0, 1023, 0, 100);
}

void setup() {
  Serial.begin(9600);
  int ch = 0;
  int next = 0;
  channels[ch++] += scaled(raw[next++]);
  channels[ch++] += scaled(raw[next++]);
  channels[ch++] += scaled(raw[next++]);
  Serial.println(ch);
  Serial.println(next);
  for (int i = 0; i < 4; i++) {
    Serial.print(channels[i]);
    Serial.print(i < 3 ? "," : "\n");
  }
  int total = 0;
  total += scaled(raw[4]) * 2;
  total -= scaled(raw[5]) / 4;
  Serial.println(total);
  long energy = 0;
  for (int i = 0; i < 6; i++) energy += sq(raw[i] / 10);
  Serial.println(energy);
  ch = 3;
  channels[ch--] = 50;
  channels[ch]++;
  Serial.println(channels[3]);
  Serial.println(channels[2]);
  Serial.println(ch);
}

void loop() {
}
