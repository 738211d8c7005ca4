// A temperature alarm with separate on and off thresholds.
const float ALARM_ON = 30.0;
const float ALARM_OFF = 27.5;
float temps[] = {25.0, 28.1, 30.2, 31.0, 29.0, 27.9, 27.4, 26.0, 30.5};
bool alarm = false;

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 9; i++) {
    float t = temps[i];
    if (!alarm && t >= ALARM_ON) {
      alarm = true;
      Serial.print("ALARM ON at ");
      Serial.println(t, 1);
    } else if (alarm && t <= ALARM_OFF) {
      alarm = false;
      Serial.print("alarm off at ");
      Serial.println(t, 1);
    } else {
      Serial.print(t, 1);
      Serial.println(alarm ? " (alarm)" : "");
    }
  }
}

void loop() {}
