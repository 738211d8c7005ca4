// Parses fixed command texts: lengths, numbers and buffer space.
char cmd[] = "SPEED";
char arg[] = "21";
char reply[12] = "OK";

void setup() {
  Serial.begin(9600);
  Serial.println(strlen(cmd) + 1);
  Serial.println(2 * strlen(cmd));
  int value = atoi(arg) * 2;
  Serial.println(value);
  Serial.println(atoi(arg) + atoi("4"));
  Serial.println(sizeof(reply) - strlen(reply));
  if (strlen(cmd) > 3 && atoi(arg) < 50) Serial.println("accepted");
  if (strcmp(cmd, "SPEED") == 0) Serial.println("speed command");
}

void loop() {
}
