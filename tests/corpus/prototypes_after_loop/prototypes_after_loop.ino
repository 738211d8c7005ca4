// Functions declared at the top and defined after loop().
int celsiusToF(int c);
void banner(const char *text);

void setup() {
  Serial.begin(9600);
  banner("Temperatures");
  for (int c = -10; c <= 40; c += 10) {
    Serial.print(c);
    Serial.print(" C = ");
    Serial.print(celsiusToF(c));
    Serial.println(" F");
  }
  banner("done");
}

void loop() {
}

int celsiusToF(int c) {
  return c * 9 / 5 + 32;
}

void banner(const char *text) {
  Serial.print("== ");
  Serial.print(text);
  Serial.println(" ==");
}
