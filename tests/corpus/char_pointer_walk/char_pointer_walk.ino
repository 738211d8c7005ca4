// Walking C strings with a char pointer: counting, replacing and parsing.
int countOf(const char *s, char wanted) {
  int n = 0;
  while (*s) {
    if (*s == wanted) n++;
    s++;
  }
  return n;
}

int wordCount(const char *s) {
  int words = 0;
  bool inWord = false;
  while (*s) {
    if (*s == ' ') inWord = false;
    else if (!inWord) { inWord = true; words++; }
    s++;
  }
  return words;
}

void setup() {
  Serial.begin(9600);
  char csv[] = "3,14,15,92";
  Serial.println(countOf(csv, ','));
  Serial.println(countOf("banana", 'a'));
  Serial.println(wordCount("  the quick  brown fox "));
  char *p = csv;
  int fields = 1;
  while (*p != '\0') {
    if (*p == ',') {
      *p = ' ';
      fields++;
    }
    p++;
  }
  Serial.println(csv);
  Serial.println(*csv - '0' + 1);
  Serial.println(fields);
  Serial.println(p - csv);
  char *q = csv + 2;
  Serial.println(q);
  Serial.println(q[1]);
  Serial.println(wordCount(q));
  const char *greeting = "hello";
  Serial.println(greeting);
  Serial.println(*greeting);
  Serial.println(greeting[4]);
}

void loop() {}
