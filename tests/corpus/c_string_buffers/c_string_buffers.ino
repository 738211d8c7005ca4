// Building messages in char buffers with the C string functions.
char name[16] = "Arduino";
char msg[32];
char num[12];

void setup() {
  Serial.begin(9600);
  Serial.println(name);
  strcpy(name, "Hi");
  Serial.println(name);
  Serial.println(strlen(name));
  strcpy(msg, "Temp: ");
  dtostrf(23.456, 6, 2, num);
  strcat(msg, num);
  strcat(msg, " C");
  Serial.println(msg);
  dtostrf(-1.5, 4, 1, num);
  Serial.println(num);
  dtostrf(7, 1, 0, num);
  Serial.print("[");
  Serial.print(num);
  Serial.println("]");
  char part[8];
  strncpy(part, "abcdefgh", 3);
  part[3] = 0;
  Serial.println(part);
  strncpy(part, "xy", 6);
  Serial.println(part);
  Serial.println(strlen(part));
}

void loop() {
}
