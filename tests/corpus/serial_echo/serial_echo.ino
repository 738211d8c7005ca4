// Echoes what arrives on Serial, with each byte's code.
int received = 0;

void setup() {
  Serial.begin(9600);
  Serial.println("ready");
}

void loop() {
  if (Serial.available() > 0) {
    int first = Serial.peek();
    char c = Serial.read();
    received++;
    Serial.print(received);
    Serial.print(": ");
    Serial.print(c);
    Serial.print(' ');
    Serial.print(first);
    Serial.print(' ');
    Serial.println(c, HEX);
  }
}
