// Classifies the characters of a command line and normalises its case, with
// the C library's character functions.
const char line[] = "Set LED 13 on, 0x1F!";

void setup() {
  Serial.begin(9600);
  int letters = 0, digits = 0, spaces = 0, punct = 0, hex = 0;
  for (int i = 0; line[i] != 0; i++) {
    char c = line[i];
    if (isalpha(c)) letters++;
    if (isdigit(c)) digits++;
    if (isspace(c)) spaces++;
    if (ispunct(c)) punct++;
    if (isxdigit(c)) hex++;
  }
  Serial.print("letters "); Serial.println(letters);
  Serial.print("digits "); Serial.println(digits);
  Serial.print("spaces "); Serial.println(spaces);
  Serial.print("punct "); Serial.println(punct);
  Serial.print("hex "); Serial.println(hex);

  char upper[24];
  char lower[24];
  int n = 0;
  for (; line[n] != 0; n++) {
    upper[n] = toupper(line[n]);
    lower[n] = (char)tolower(line[n]);
  }
  upper[n] = 0;
  lower[n] = 0;
  Serial.println(upper);
  Serial.println(lower);

  // The values themselves, as the library returns them.
  const char probe[] = "aZ5 ~";
  for (int i = 0; i < 5; i++) {
    int c = probe[i];
    Serial.print(c); Serial.print(':');
    Serial.print(' '); Serial.print(isalpha(c));
    Serial.print(' '); Serial.print(isupper(c));
    Serial.print(' '); Serial.print(islower(c));
    Serial.print(' '); Serial.print(isalnum(c));
    Serial.print(' '); Serial.print(isxdigit(c));
    Serial.print(' '); Serial.print(isspace(c));
    Serial.print(' '); Serial.print(isprint(c));
    Serial.print(' '); Serial.print(isgraph(c));
    Serial.print(' '); Serial.print(iscntrl(c));
    Serial.print(' '); Serial.print(isblank(c));
    Serial.print(' '); Serial.println(isascii(c));
  }
  int codes[] = {9, 10, 13, 127, 200, -1, 300};
  for (int i = 0; i < 7; i++) {
    int c = codes[i];
    Serial.print(c); Serial.print(':');
    Serial.print(' '); Serial.print(isspace(c));
    Serial.print(' '); Serial.print(iscntrl(c));
    Serial.print(' '); Serial.print(isblank(c));
    Serial.print(' '); Serial.print(isascii(c));
    Serial.print(' '); Serial.print(toascii(c));
    Serial.print(' '); Serial.print(toupper(c));
    Serial.print(' '); Serial.println(tolower(c));
  }
  // The Arduino form answers true or false.
  Serial.println(isAlpha('x') ? "isAlpha yes" : "isAlpha no");
}

void loop() {
}
