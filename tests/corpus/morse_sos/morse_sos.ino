// Spells words in Morse code from a lookup table of letters.
const char *morse[] = {
  ".-", "-...", "-.-.", "-..", ".", "..-.", "--.", "....", "..",
  ".---", "-.-", ".-..", "--", "-.", "---", ".--.", "--.-", ".-.",
  "...", "-", "..-", "...-", ".--", "-..-", "-.--", "--.."
};

void sendWord(const char *word) {
  Serial.print(word);
  Serial.print(": ");
  for (int i = 0; word[i]; i++) {
    char c = word[i];
    if (c >= 'a' && c <= 'z') c -= 32;
    if (c < 'A' || c > 'Z') continue;
    Serial.print(morse[c - 'A']);
    Serial.print(' ');
  }
  Serial.println();
}

void setup() {
  Serial.begin(9600);
  sendWord("SOS");
  sendWord("Uno");
  sendWord("hello world");
}

void loop() {}
