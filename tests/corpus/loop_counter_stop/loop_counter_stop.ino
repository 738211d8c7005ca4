// Does its work in loop() a fixed number of times, then goes quiet.
#define RUNS 5

int runs = 0;
long total = 0;

void setup() {
  Serial.begin(9600);
  Serial.println("counting in loop");
}

void loop() {
  if (runs >= RUNS) {
    return;
  }
  runs++;
  total += runs * 10;
  Serial.print("run ");
  Serial.print(runs);
  Serial.print(" total ");
  Serial.println(total);
  if (runs == RUNS) Serial.println("finished");
  delay(200);
}
