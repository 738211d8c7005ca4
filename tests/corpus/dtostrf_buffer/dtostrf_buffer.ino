// Formatting floats into text with dtostrf, reusing one buffer.
char text[16];

void setup() {
  Serial.begin(9600);
  dtostrf(3.14159, 6, 2, text);
  Serial.print('[');
  Serial.print(text);
  Serial.println(']');
  dtostrf(-12.5, 8, 3, text);
  Serial.print('[');
  Serial.print(text);
  Serial.println(']');
  dtostrf(7, 1, 0, text);
  Serial.print('[');
  Serial.print(text);
  Serial.println(']');
  float readings[] = {20.25, 21.5, 19.875};
  for (int i = 0; i < 3; i++) {
    dtostrf(readings[i], 5, 1, text);
    Serial.print("reading ");
    Serial.println(text);
  }
}

void loop() {}
