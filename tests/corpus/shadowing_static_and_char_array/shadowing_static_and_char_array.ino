// A static counter, a char buffer and a one-line block's local named like
// globals of other types.
long counter = 500;
String name = "global";
float level = 2.5;

int next_id() {
  static int counter = 0;
  counter++;
  return counter;
}

void greet() {
  char name[6] = "local";
  Serial.println(name);
}

void show(long value) {
  Serial.println(value);
}

void setup() {
  Serial.begin(9600);
  Serial.println(next_id());
  Serial.println(next_id());
  Serial.println(counter);
  greet();
  Serial.println(name);
  if (level > 1) { long level = 5; show(level); }
  Serial.println(level);
}

void loop() {
  Serial.println(counter);
  Serial.println(next_id());
  while (true) {}
}
