// Leap years by the Gregorian rule, and the day of the year.
bool isLeap(int y) {
  if (y % 400 == 0) return true;
  if (y % 100 == 0) return false;
  return y % 4 == 0;
}

int dayOfYear(int y, int m, int d) {
  int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (isLeap(y)) monthDays[1] = 29;
  int n = d;
  for (int i = 0; i < m - 1; i++) n += monthDays[i];
  return n;
}

void setup() {
  Serial.begin(9600);
  int years[] = {1900, 2000, 2023, 2024, 2100};
  for (int i = 0; i < 5; i++) {
    Serial.print(years[i]);
    Serial.println(isLeap(years[i]) ? " leap" : " common");
  }
  Serial.println(dayOfYear(2024, 3, 1));
  Serial.println(dayOfYear(2023, 12, 31));
}

void loop() {}
