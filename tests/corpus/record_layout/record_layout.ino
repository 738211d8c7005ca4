// Lays out a settings record field by field, as a sketch does before
// writing it to EEPROM, and checks that texts fit their buffers.
float calibration[3] = {1.02, 0.98, 1.10};
unsigned long lastSaved = 0;
bool enabled = true;
char title[16] = "  Station ";
char unit[] = "degC";

void setup() {
  Serial.begin(9600);
  int offset = 0;
  Serial.print("calibration at ");
  Serial.println(offset);
  offset += sizeof(calibration);
  Serial.print("lastSaved at ");
  Serial.println(offset);
  offset += sizeof(lastSaved);
  Serial.print("enabled at ");
  Serial.println(offset);
  offset += sizeof(enabled);
  Serial.print("title at ");
  Serial.println(offset);
  offset += sizeof(title);
  Serial.print("record size ");
  Serial.println(offset);
  Serial.println(sizeof(float) + sizeof(double));
  Serial.println(sizeof(calibration) / sizeof(calibration[0]));
  Serial.println(sizeof(unit));
  Serial.println(strlen(unit));
  Serial.println(strlen(title));
  Serial.println(sizeof(title) - strlen(title) - 1);
  if (strlen(title) + strlen(unit) < sizeof(title)) Serial.println("fits");
}

void loop() {
}
