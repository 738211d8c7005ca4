// Escape sequences inside string and character literals.
void setup() {
  Serial.begin(9600);
  Serial.println("say \"hi\"");
  Serial.println("back\\slash");
  Serial.println("it's fine");
  Serial.println('\'');
  Serial.println('"');
  Serial.println("tab:\there");
  Serial.println("braces { } inside a string");
  char c = '}';
  Serial.println(c);
  char open = '{';
  Serial.println(open);
  Serial.println("// not a comment");
  Serial.println("/* nor this */");
  Serial.print("percent 100%");
  Serial.println();
}

void loop() {}
