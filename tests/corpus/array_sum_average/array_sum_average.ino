// Sum and average of a set of readings.
int readings[] = {512, 498, 530, 505, 521, 489, 517, 502};
const int numReadings = sizeof(readings) / sizeof(readings[0]);

void setup() {
  Serial.begin(9600);
  long sum = 0;
  for (int i = 0; i < numReadings; i++) {
    sum += readings[i];
  }
  Serial.print("count: ");
  Serial.println(numReadings);
  Serial.print("sum: ");
  Serial.println(sum);
  Serial.print("integer average: ");
  Serial.println(sum / numReadings);
  Serial.print("average: ");
  Serial.println((float)sum / numReadings);
  Serial.print("average, 3 places: ");
  Serial.println((float)sum / numReadings, 3);
  int above = 0;
  float avg = (float)sum / numReadings;
  for (int i = 0; i < numReadings; i++)
    if (readings[i] > avg) above++;
  Serial.print("above average: ");
  Serial.println(above);
}

void loop() {}
