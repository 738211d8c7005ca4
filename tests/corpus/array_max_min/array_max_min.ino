// Finds the largest and smallest values and where they are.
int temps[10] = {21, 19, 24, 27, 18, 22, 30, 16, 25, 23};

void setup() {
  Serial.begin(9600);
  int maxVal = temps[0], minVal = temps[0];
  int maxAt = 0, minAt = 0;
  for (int i = 1; i < 10; i++) {
    if (temps[i] > maxVal) { maxVal = temps[i]; maxAt = i; }
    if (temps[i] < minVal) { minVal = temps[i]; minAt = i; }
  }
  Serial.print("max ");
  Serial.print(maxVal);
  Serial.print(" at ");
  Serial.println(maxAt);
  Serial.print("min ");
  Serial.print(minVal);
  Serial.print(" at ");
  Serial.println(minAt);
  Serial.print("range ");
  Serial.println(maxVal - minVal);
  Serial.print("max() of first two: ");
  Serial.println(max(temps[0], temps[1]));
  Serial.print("min() of last two: ");
  Serial.println(min(temps[8], temps[9]));
}

void loop() {}
