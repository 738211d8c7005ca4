// An array of structures handed to functions: read through the parameter,
// and changed in place for the caller.
struct Reading {
  int temp;
  bool valid;
};

const int COUNT = 5;
Reading readings[COUNT];

int hottest(Reading list[], int count) {
  int best = -1;
  for (int i = 0; i < count; i++) {
    if (list[i].valid && (best < 0 || list[i].temp > list[best].temp)) best = i;
  }
  return best;
}

void calibrate(Reading list[], int count, int offset) {
  for (int i = 0; i < count; i++) {
    if (list[i].valid) list[i].temp += offset;
  }
}

void invalidateAbove(Reading *list, int count, int limit) {
  for (int i = 0; i < count; i++)
    if (list[i].temp > limit) list[i].valid = false;
}

void report(const Reading list[], int count) {
  for (int i = 0; i < count; i++) {
    Serial.print(list[i].temp);
    Serial.print(list[i].valid ? "+ " : "- ");
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  int temps[COUNT] = {21, 35, 18, 40, 27};
  for (int i = 0; i < COUNT; i++) {
    readings[i].temp = temps[i];
    readings[i].valid = (i != 3);
  }
  report(readings, COUNT);
  Serial.println(hottest(readings, COUNT));
  calibrate(readings, COUNT, 2);
  report(readings, COUNT);
  invalidateAbove(readings, COUNT, 30);
  report(readings, COUNT);
  Serial.println(hottest(readings, COUNT));

  Reading local[3];
  for (int i = 0; i < 3; i++) {
    local[i].temp = 10 * (i + 1);
    local[i].valid = true;
  }
  calibrate(local, 3, -5);
  report(local, 3);
  Serial.println(hottest(local, 3));
}

void loop() {}
