// Days in a month, and a count-down that falls through its cases.
int daysIn(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

void setup() {
  Serial.begin(9600);
  int year = 0;
  for (int m = 1; m <= 12; m++) {
    Serial.print(m);
    Serial.print(": ");
    Serial.println(daysIn(m));
    year += daysIn(m);
  }
  Serial.print("year: ");
  Serial.println(year);

  int level = 3;
  switch (level) {
    case 3: Serial.println("three");
    case 2: Serial.println("two");
    case 1: Serial.println("one"); break;
    case 0: Serial.println("zero");
  }
  char key = 'x';
  switch (key) {
    default: Serial.println("other key");
    case 'q': Serial.println("quit");
  }
}

void loop() {}
