// Variables and functions whose names the Time library also uses.
int minutesIn(int h) { return h * 60; }
int square(int x) { return x * x + 1; }
const char *label(int v) { return v > 100 ? "long" : "short"; }

void setup() {
  Serial.begin(9600);
  int hour = 2;
  int minute = 5;
  int year = 2000;
  long day = 0;
  minute += minutesIn(hour);
  year -= square(3);
  day = minute * 2 + minutesIn(1);
  Serial.println(hour);
  Serial.println(minute);
  Serial.println(year);
  Serial.println(day);
  Serial.println(square(4));
  Serial.println(label(minute));
  Serial.println(label(hour));
}

void loop() {}
