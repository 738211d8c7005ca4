// A static counter and a char buffer named like globals of other types.
long counter = 500;
String name = "global";

int next_id() {
  static int counter = 0;
  counter++;
  return counter;
}

void greet() {
  char name[6] = "local";
  Serial.println(name);
}

void setup() {
  Serial.begin(9600);
  Serial.println(next_id());
  Serial.println(next_id());
  Serial.println(counter);
  greet();
  Serial.println(name);
}

void loop() {
  Serial.println(counter);
  Serial.println(next_id());
  while (true) {}
}
