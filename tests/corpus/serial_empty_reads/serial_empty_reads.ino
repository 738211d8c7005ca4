// What the Serial input calls return when nothing has arrived.
void setup() {
  Serial.begin(9600);
  Serial.print("available: ");
  Serial.println(Serial.available());
  Serial.print("read: ");
  Serial.println(Serial.read());
  Serial.print("peek: ");
  Serial.println(Serial.peek());
  int c = Serial.read();
  if (c == -1) Serial.println("nothing waiting");
  else Serial.println("got a byte");
}

void loop() {}
