// Reads numbers out of fixed command texts the way a serial protocol would.
char speedCmd[] = "120rpm";
char offsetCmd[] = "  -35 deg";
char countCmd[] = "250000";
char badCmd[] = "on";

void setup() {
  Serial.begin(9600);
  int speed = atoi(speedCmd);
  Serial.println(speed);
  Serial.println(atoi(offsetCmd) * 2);
  long count = atol(countCmd);
  Serial.println(count / 1000);
  Serial.println(atol(countCmd) + 1);
  Serial.println(atoi(badCmd));
  if (atoi(speedCmd) > 100 && atoi(badCmd) == 0) Serial.println("fast, no number");
  Serial.println(atoi("7") + atoi("35"));
  char voltCmd[] = "4.75V";
  float volts = atof(voltCmd);
  Serial.println(volts * 2);
  Serial.println(atof(badCmd));
  Serial.println(atof(" -1.5e2x") + 1);
}

void loop() {
}
