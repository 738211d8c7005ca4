// Locals and parameters named like globals of another type: the innermost
// declaration is the one read and written.
int reading = 3;
float level = 7.5;
long total = 100;

float scaled(float reading) {
  return reading * 2 + reading;
}

long accumulate(long reading) {
  total = total + reading;
  return reading + 1;
}

int rounded(int level) {
  return level + 1;
}

float average(float total, int count) {
  return total / count;
}

void report(const char* label, float value) {
  Serial.print(label);
  Serial.print(": ");
  Serial.println(value);
}

void setup() {
  Serial.begin(9600);
  report("scaled", scaled(1.5));
  Serial.print("accumulate: ");
  Serial.println(accumulate(10));
  Serial.print("total: ");
  Serial.println(total);
  Serial.print("rounded: ");
  Serial.println(rounded(4));
  report("average", average(9.0, 4));

  float reading = 0.25;
  report("local reading", reading);
  if (reading < 1) {
    long level = 42;
    Serial.print("block level: ");
    Serial.println(level);
  }
  report("global level", level);
  reading = reading * 4;
  report("local reading now", reading);
}

void loop() {
  Serial.print("global reading: ");
  Serial.println(reading);
  Serial.print("global total: ");
  Serial.println(total);
  while (true) {}
}
