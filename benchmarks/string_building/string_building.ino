// A String grown piece by piece and started again.
String text = "";
long pieces = 0;

void setup() {
}

void loop() {
  text = "";
  for (int i = 0; i < 50; i++) {
    text = text + "ab";
    text = text + i;
    pieces++;
  }
}
