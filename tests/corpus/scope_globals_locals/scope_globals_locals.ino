// A local hides a global of the same name only inside its own function.
int value = 10;
int counter = 0;

void show() {
  Serial.print("show sees ");
  Serial.println(value);
}

void bump() {
  int counter = 100;
  counter++;
  Serial.print("local counter ");
  Serial.println(counter);
}

void setup() {
  Serial.begin(9600);
  int value = 20;
  Serial.print("setup sees ");
  Serial.println(value);
  show();
  bump();
  counter += 5;
  Serial.print("global counter ");
  Serial.println(counter);
  {
    int value = 30;
    Serial.print("inner block sees ");
    Serial.println(value);
  }
  Serial.print("setup sees again ");
  Serial.println(value);
  for (int i = 0; i < 2; i++) {
    int value = i * 7;
    Serial.println(value);
  }
}

void loop() {}
