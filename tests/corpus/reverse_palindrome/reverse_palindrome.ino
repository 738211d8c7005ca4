// Reverses words in place and checks for palindromes.
void reverseText(char *s) {
  int i = 0;
  int j = strlen(s) - 1;
  while (i < j) {
    char t = s[i];
    s[i] = s[j];
    s[j] = t;
    i++;
    j--;
  }
}

bool isPalindrome(const char *s) {
  int n = strlen(s);
  for (int i = 0; i < n / 2; i++)
    if (s[i] != s[n - 1 - i]) return false;
  return true;
}

void setup() {
  Serial.begin(9600);
  char word1[] = "arduino";
  reverseText(word1);
  Serial.println(word1);
  const char *tests[] = {"level", "rotor", "board", "noon", "a", "ab"};
  for (int i = 0; i < 6; i++) {
    Serial.print(tests[i]);
    Serial.println(isPalindrome(tests[i]) ? " yes" : " no");
  }
}

void loop() {}
