// Variables whose names are words the interpreter also knows as types:
// a word being built, a local flag and a string counter.
int local = 1;

void addSuffix(String& text) {
  text += "-x";
}

void setup() {
  Serial.begin(9600);
  String word = "alpha";
  Serial.println(word);
  Serial.println(word.length());
  word += "bet";
  word.toUpperCase();
  Serial.println(word);
  addSuffix(word);
  Serial.println(word);
  local = local + 4;
  local *= 3;
  Serial.println(local);
  int string = 7;
  string -= 2;
  Serial.println(string);
  word = "w";
  Serial.println(word + local + string);
}

void loop() {
}
