// A local declared inside a block written on one line ends with the block.
int count = 2;
float factor = 1.5;

void setup() {
  Serial.begin(9600);
  if (count > 1) { long factor = 40; Serial.println(factor); }
  Serial.println(factor);
  for (int i = 0; i < 2; i++) { float count = i * 0.5; Serial.println(count); }
  Serial.println(count);
}

void loop() {
  Serial.println(factor);
  while (true) {}
}
