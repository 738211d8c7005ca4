// Enumerations: plain ones as named constants and variable types, an enum
// class with scoped names, enum parameters and a switch over an enum.

enum Color {RED, GREEN = 5, BLUE};
Color c = BLUE;

enum class Speed { Slow, Medium, Fast };

const char *colorName(Color col) {
  switch (col) {
    case RED:
      return "red";
    case GREEN:
      return "green";
    default:
      return "blue";
  }
}

int delayFor(Speed s) {
  switch (s) {
    case Speed::Slow:
      return 1000;
    case Speed::Medium:
      return 500;
    case Speed::Fast:
      return 100;
  }
  return 0;
}

void setup() {
  Serial.begin(9600);
  Serial.println(RED);
  Serial.println(GREEN);
  Serial.println(c);
  Serial.println(colorName(c));
  c = GREEN;
  Serial.println(colorName(c));
  Speed s = Speed::Medium;
  Serial.println(delayFor(s));
  s = Speed::Fast;
  if (s == Speed::Fast) {
    Serial.println("fast");
  }
  Serial.println(delayFor(Speed::Slow));
  Serial.println((int)Speed::Fast);
}

void loop() {
}
