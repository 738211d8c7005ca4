// A static local keeps its value between calls.
int nextId() {
  static int id = 100;
  id++;
  return id;
}

void countCalls() {
  static byte calls = 0;
  int fresh = 0;
  calls++;
  fresh++;
  Serial.print("calls ");
  Serial.print(calls);
  Serial.print(" fresh ");
  Serial.println(fresh);
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 3; i++) countCalls();
  Serial.println(nextId());
  Serial.println(nextId());
  Serial.println(nextId());
}

void loop() {}
