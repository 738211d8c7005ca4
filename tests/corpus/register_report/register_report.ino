// A register report: the same values in every base print knows.
#define BAUD 9600

void setup() {
  Serial.begin(BAUD);
  int values[] = {0, 8, 33, 255, 1000, -1, -200};
  for (int i = 0; i < 7; i++) {
    int v = values[i];
    Serial.print(v, DEC);
    Serial.print(" hex=");
    Serial.print(v, HEX);
    Serial.print(" oct=");
    Serial.print(v, OCT);
    Serial.print(" bin=");
    Serial.println(v, BIN);
  }
  Serial.println(-1, HEX);
  long big = -70000;
  Serial.println(big, HEX);
  unsigned long uptime = 4000000000UL;
  Serial.println(uptime);
  Serial.println(uptime, HEX);
  byte status = 0xA5;
  Serial.print("status ");
  Serial.print(status);
  Serial.print(" = 0x");
  Serial.println(status, HEX);
  char grade = 'B';
  Serial.print("grade ");
  Serial.println(grade);
  Serial.println();
  Serial.println("done");
}

void loop() {
}
