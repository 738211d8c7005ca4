// Quotes, apostrophes and backslashes inside texts and characters.
void setup() {
  Serial.begin(9600);
  Serial.print('"');
  Serial.println("x");
  Serial.println("a\\");
  Serial.println("quote: \"");
  Serial.print('\'');
  Serial.println("it's");
  String s = "He said \"no\"";
  Serial.println(s);
  Serial.println(strlen("  ab "));
  Serial.println(strlen("a\tb\\"));
}
void loop() {}
