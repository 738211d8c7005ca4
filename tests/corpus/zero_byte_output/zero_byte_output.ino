// Frames for a receiver that splits on zero bytes: a zero char is sent as a
// byte like any other.
const char SEP = 0;

void sendFrame(const char *label, int value) {
  Serial.print(label);
  Serial.print('=');
  Serial.print(value);
  Serial.print(char(0));
}

void setup() {
  Serial.begin(9600);
  sendFrame("temp", 23);
  sendFrame("hum", 41);
  Serial.println();
  Serial.write(0);
  Serial.write('A');
  Serial.write((byte)0);
  Serial.println();
  Serial.print((char)0);
  Serial.print(SEP);
  char end = '\0';
  Serial.print(end);
  Serial.println((char)0);
  Serial.write(65);
  Serial.println();
  byte raw[4] = {1, 0, 2, 0};
  Serial.write(raw, 4);
  Serial.println();
  Serial.println("done");
}

void loop() {}
