// Walks through a char array: length, vowels and word count.
char sentence[] = "the quick brown fox jumps over the lazy dog";

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

void setup() {
  Serial.begin(9600);
  Serial.println(strlen(sentence));
  Serial.println(strlen(sentence) + 1);
  Serial.println(sizeof(sentence));
  int vowels = 0, words = 1;
  for (unsigned int i = 0; i < strlen(sentence); i++) {
    if (isVowel(sentence[i])) vowels++;
    if (sentence[i] == ' ') words++;
  }
  Serial.print("vowels: ");
  Serial.println(vowels);
  Serial.print("words: ");
  Serial.println(words);
  for (int i = 0; sentence[i] != '\0'; i++) {
    if (i == 0 || sentence[i - 1] == ' ') Serial.print((char)(sentence[i] - 32));
  }
  Serial.println();
}

void loop() {}
