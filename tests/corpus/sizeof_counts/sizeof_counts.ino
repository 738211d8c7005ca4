// sizeof gives bytes; divided by one element's size it gives the count.
int pins[] = {2, 3, 4, 5, 6};
long totals[4];
float weights[] = {1.5, 2.25, 3.0};
char name[] = "Uno";
byte flags[12];

void setup() {
  Serial.begin(9600);
  Serial.println(sizeof(pins));
  Serial.println(sizeof(pins) / sizeof(pins[0]));
  Serial.println(sizeof(totals));
  Serial.println(sizeof(totals) / sizeof(long));
  Serial.println(sizeof(weights) / sizeof(weights[0]));
  Serial.println(sizeof(name));
  Serial.println(sizeof(flags));
  Serial.println(sizeof(int));
  Serial.println(sizeof(long));
  Serial.println(sizeof(float));
  Serial.println(sizeof(char));
  for (unsigned int i = 0; i < sizeof(pins) / sizeof(pins[0]); i++) {
    Serial.print(pins[i]);
  }
  Serial.println();
}

void loop() {}
