// Stops for good with while (1) once a reading is out of range.
int readings[] = {12, 18, 25, 31, 250, 40};
int idx = 0;

void setup() {
  Serial.begin(9600);
  Serial.println("monitor started");
}

void loop() {
  int r = readings[idx];
  Serial.print("reading ");
  Serial.println(r);
  if (r > 200) { Serial.println("halt"); while (1); }
  idx++;
  delay(100);
}
