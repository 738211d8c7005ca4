// Averages a window of readings, as a smoothing filter would.
const int WINDOW = 8;
int readings[WINDOW] = {512, 498, 530, 505, 521, 490, 517, 509};

void setup() {
  Serial.begin(9600);
  long sum = 0;
  for (int i = 0; i < WINDOW; i++) {
    sum += readings[i];
  }
  Serial.print("sum: ");
  Serial.println(sum);

  int intAverage = sum / WINDOW;
  Serial.print("integer average: ");
  Serial.println(intAverage);

  float average = (float)sum / WINDOW;
  Serial.print("float average: ");
  Serial.println(average);

  int total = 7;
  int n = 2;
  Serial.print("7 / 2 as float: ");
  Serial.println((float)total / n);
  Serial.print("7 / 2 as int: ");
  Serial.println(total / n);

  int passed = 3;
  int tests = 8;
  Serial.print("percent passed: ");
  Serial.println((float)passed / tests * 100);
  Serial.print("percent, integer maths: ");
  Serial.println(passed * 100 / tests);

  float level = 3.14;
  Serial.print("tenths digit: ");
  Serial.println((int)(level * 10) % 10);
  Serial.print("a third: ");
  Serial.println(float(total) / 3);

  int highest = readings[0];
  int lowest = readings[0];
  for (int i = 1; i < WINDOW; i++) {
    if (readings[i] > highest) highest = readings[i];
    if (readings[i] < lowest) lowest = readings[i];
  }
  Serial.print("spread: ");
  Serial.println(highest - lowest);
  long trimmed = sum - highest - lowest;
  Serial.print("trimmed mean: ");
  Serial.println((float)trimmed / (WINDOW - 2));
}

void loop() {
}
