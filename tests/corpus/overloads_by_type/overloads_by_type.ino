// Functions overloaded on the types of their parameters: the call's
// argument types pick the one that runs.
int twice(int x) {
  return x * 2;
}

float twice(float x) {
  return x * 2.0 + 0.25;
}

void show(const char *text) {
  Serial.print("text: ");
  Serial.println(text);
}

void show(int value) {
  Serial.print("int: ");
  Serial.println(value);
}

void show(char c) {
  Serial.print("char: ");
  Serial.println(c);
}

void show(float value) {
  Serial.print("float: ");
  Serial.println(value, 3);
}

void show(const char *label, int value) {
  Serial.print(label);
  Serial.print(" = ");
  Serial.println(value);
}

void setup() {
  Serial.begin(9600);
  Serial.println(twice(21));
  Serial.println(twice(1.5f));
  float ratio = 0.75;
  Serial.println(twice(ratio));
  int count = 7;
  Serial.println(twice(count));
  byte small = 4;
  Serial.println(twice(small));
  show("hello");
  show(42);
  show('Z');
  show(ratio);
  show(count + 1);
  show(ratio * 2);
  show("count", count);
  const char *name = "pointer";
  show(name);
  char letter = 'q';
  show(letter);
  show(twice(ratio));
  show(twice(count));
}

void loop() {}
