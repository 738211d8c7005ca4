// Sensor helpers whose parameters and locals reuse the names of globals of
// other types: recursion, for-loop counters, Strings and flags.
long i = 1000;
float n = 0.5;
boolean ready = true;
int message = 9;
byte samples = 3;
unsigned int total = 40000;

long factorial(int n) {
  if (n <= 1) return 1;
  return n * factorial(n - 1);
}

int sum_down(byte samples) {
  if (samples == 0) return 0;
  int rest = sum_down(samples - 1);
  return rest + samples;
}

void status() {
  Serial.print("globals: ");
  Serial.print(i);
  Serial.print(" ");
  Serial.print(n);
  Serial.print(" ");
  Serial.print(ready);
  Serial.print(" ");
  Serial.print(message);
  Serial.print(" ");
  Serial.print(samples);
  Serial.print(" ");
  Serial.println(total);
}

void label() {
  String message = "reading";
  message += " ok";
  Serial.println(message);
  int ready = 250;
  ready = ready * 2;
  Serial.println(ready);
}

float average(const int *values, int samples) {
  long total = 0;
  for (int i = 0; i < samples; i++) total += values[i];
  return (float)total / samples;
}

void setup() {
  Serial.begin(9600);
  Serial.println(factorial(6));
  Serial.println(sum_down(5));
  for (int i = 0; i < 3; i++) {
    Serial.print("pass ");
    Serial.println(i);
  }
  Serial.println(i);
  for (byte i = 250; i > 247; i--) Serial.println(i);
  status();
  label();
  int readings[4] = {10, 20, 30, 45};
  Serial.println(average(readings, 4));
  float samples = 2.75;
  Serial.println(samples * 2);
  status();
}

void loop() {
  static int passes = 0;
  float i = passes + 0.5;
  Serial.println(i);
  passes++;
  if (passes == 2) {
    status();
    while (true) {}
  }
}
