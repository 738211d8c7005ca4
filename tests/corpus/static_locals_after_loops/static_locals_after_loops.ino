// Static locals first met inside loops, ifs and nested calls keep counting
// once those blocks are left; each function has its own.
int counter() {
  static int n = 0;
  n++;
  return n;
}

int ticks() {
  static int n = 10;
  n += 10;
  return n;
}

int depth(int level) {
  static int calls = 0;
  calls++;
  if (level > 0) depth(level - 1);
  return calls;
}

class Sensor {
public:
  int sample() {
    static int reads = 0;
    reads++;
    return reads * 5;
  }
};

Sensor probe;

int both() {
  return counter() + ticks();
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 3; i++) counter();
  Serial.println(counter());
  int k = 0;
  while (k < 2) {
    ticks();
    k++;
  }
  Serial.println(ticks());
  if (k == 2) {
    int extra = both();
    Serial.println(extra);
  }
  Serial.println(counter());
  Serial.println(depth(3));
  Serial.println(depth(1));
  for (int i = 0; i < 2; i++) probe.sample();
  Serial.println(probe.sample());
}

void loop() {
  static int passes = 0;
  passes++;
  if (passes <= 3) {
    Serial.print("pass ");
    Serial.print(passes);
    Serial.print(" count ");
    Serial.println(counter());
  }
  delay(100);
}
