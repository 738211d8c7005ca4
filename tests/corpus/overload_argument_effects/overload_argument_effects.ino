// Overloaded calls whose arguments draw random numbers, increment or call
// other functions: each argument is worked out once.
void show(int v) {
  Serial.print("int ");
  Serial.println(v);
}

void show(float v) {
  Serial.print("float ");
  Serial.println(v);
}

void show(const char *s) {
  Serial.print("text ");
  Serial.println(s);
}

int counter = 0;

int next() {
  counter++;
  return counter * 3;
}

float half(int v) {
  return v / 2.0;
}

void setup() {
  Serial.begin(9600);
  randomSeed(42);
  show((int)random(100));
  show((int)random(100));
  int i = 5;
  show(i++);
  show(i);
  show(next());
  show(half(next()));
  show(counter);
  show(abs(-4));
  show((float)sqrt(16.0));
  show(max(2, 7));
  show((int)String("abc").length());
  show(counter > 1 ? "many" : "few");
}

void loop() {}
