// A moving average over the last four readings, kept in a ring buffer.
const int WINDOW = 4;
int ring[WINDOW];
int head = 0;
int filled = 0;
long sum = 0;

int samples[] = {100, 120, 80, 200, 210, 190, 50, 60};

int addSample(int v) {
  if (filled == WINDOW) sum -= ring[head];
  else filled++;
  ring[head] = v;
  sum += v;
  head = (head + 1) % WINDOW;
  return sum / filled;
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 8; i++) {
    int avg = addSample(samples[i]);
    Serial.print(samples[i]);
    Serial.print(" -> ");
    Serial.println(avg);
  }
}

void loop() {}
