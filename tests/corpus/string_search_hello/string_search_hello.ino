// Looks into a word: positions, pieces and comparisons.
void setup() {
  Serial.begin(9600);
  String s = "hello";
  Serial.println(s.length());
  Serial.println(s.charAt(1));
  Serial.println(s[4]);
  Serial.println(s.indexOf("l"));
  Serial.println(s.lastIndexOf("l"));
  Serial.println(s.indexOf("z"));
  Serial.println(s.substring(1, 3));
  Serial.println(s.indexOf("l", 3));
  Serial.println(s.indexOf('h', 1));
  Serial.println(s.startsWith("he"));
  Serial.println(s.endsWith("lo"));
  Serial.println(s.startsWith("lo", 3));

  // Searching backwards from a position.
  Serial.println(s.lastIndexOf("l", 2));
  Serial.println(s.lastIndexOf('l', 2));
  Serial.println(s.lastIndexOf('h', 0));

  // Pieces past the end, and a reversed pair.
  Serial.println(s.substring(3, 1));
  Serial.println(s.substring(2, 50));
  Serial.println("[" + s.substring(7) + "]");
  Serial.println(s.length() - 1);

  Serial.println(s.compareTo("help"));
  Serial.println(s.equals("Hello"));
  Serial.println(s.equalsIgnoreCase("Hello"));

  String sentence = "the quick brown fox jumps";
  int words = 1;
  for (unsigned int i = 0; i < sentence.length(); i++) {
    if (sentence.charAt(i) == ' ') words++;
  }
  Serial.print("words: ");
  Serial.println(words);
  Serial.println(sentence.substring(sentence.lastIndexOf(' ') + 1));
  Serial.println(sentence.substring(sentence.indexOf(' ') + 1, sentence.indexOf(' ', 4)));

  String reversed = "";
  for (int i = s.length() - 1; i >= 0; i--) {
    reversed += s.charAt(i);
  }
  Serial.println(reversed);

  s.setCharAt(0, 'j');
  s[4] = 'y';
  Serial.println(s);

  char buf[4];
  s.toCharArray(buf, sizeof(buf));
  Serial.println(buf);
}

void loop() {
}
