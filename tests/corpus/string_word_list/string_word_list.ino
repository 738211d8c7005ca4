// A word list kept in a String array: sorted, reversed, measured and shouted.
String words[4] = {"pear", "Apple", "fig", "banana"};

String reversed(const String &s) {
  String out = "";
  for (int i = s.length() - 1; i >= 0; i--) {
    out += s.charAt(i);
  }
  return out;
}

void shout(String &s) {
  s.toUpperCase();
  s += "!";
}

int countVowels(String s) {
  int n = 0;
  for (unsigned int i = 0; i < s.length(); i++) {
    char c = s[i];
    if (String("aeiouAEIOU").indexOf(c) >= 0) n++;
  }
  return n;
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 4; i++) {
    Serial.print(words[i]);
    Serial.print(" ");
    Serial.print(words[i].length());
    Serial.print(" ");
    Serial.print(reversed(words[i]));
    Serial.print(" ");
    Serial.println(countVowels(words[i]));
  }
  // Sorted with compareTo, as strcmp orders them.
  for (int i = 0; i < 3; i++) {
    for (int j = 0; j < 3 - i; j++) {
      if (words[j].compareTo(words[j + 1]) > 0) {
        String t = words[j];
        words[j] = words[j + 1];
        words[j + 1] = t;
      }
    }
  }
  for (int i = 0; i < 4; i++) Serial.println(words[i]);
  String msg = "hey";
  shout(msg);
  Serial.println(msg);
  words[2].toUpperCase();
  words[0].replace("A", "a");
  Serial.println(words[2] + " " + words[0]);
  String sentence = "the quick brown fox";
  Serial.println(sentence.substring(sentence.lastIndexOf(' ') + 1));
  Serial.println(sentence.substring(4, 9).length());
  String temp = "Temp: " + String(23.456, 1) + " C";
  Serial.println(temp);
  int value = 1023;
  String report = "A0=";
  report += value;
  report += ", pct=";
  report += (value * 100L) / 1023;
  report += '%';
  Serial.println(report);
  Serial.println(report.length() - 1);
  String a = "abc", b = "abd";
  Serial.println(a < b);
  Serial.println(a > b);
  Serial.println(a <= "abc");
  Serial.println(a >= b);
  Serial.println(a.equals(b) ? "same" : "different");
  if (a != b && a.length() == b.length()) Serial.println("same length");
  char buf[10];
  sentence.toCharArray(buf, sizeof(buf));
  Serial.println(buf);
  Serial.println(strlen(buf));
  String hex = String(48879, HEX);
  hex.toUpperCase();
  Serial.println("0x" + hex);
  String bin = String(5, BIN);
  while (bin.length() < 8) bin = "0" + bin;
  Serial.println(bin);
}
void loop() {}
