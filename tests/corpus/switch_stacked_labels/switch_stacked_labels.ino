// Several case labels sharing one statement, on one line or stacked.
int daysIn(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4: case 6: case 9: case 11: return 30;
    default:
      return 31;
  }
}

int kindOf(char c) {
  switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
      return 1;
    case ' ':
      return 0;
    default:
      return 2;
  }
}

void setup() {
  Serial.begin(9600);
  for (int m = 1; m <= 12; m++) Serial.print(daysIn(m));
  Serial.println();
  const char word[] = "arduino uno";
  int vowels = 0, spaces = 0;
  for (int i = 0; word[i] != 0; i++) {
    int k = kindOf(word[i]);
    if (k == 1) vowels++;
    if (k == 0) spaces++;
  }
  Serial.print(vowels);
  Serial.print(" vowels, ");
  Serial.print(spaces);
  Serial.println(" space");
  for (int v = 4; v <= 8; v++) {
    switch (v) {
      case 5:
      case 6:
        Serial.println("five or six");
        break;
      case 7: case 8: Serial.println("seven or eight"); break;
      default: Serial.println("other");
    }
  }
}

void loop() {}
