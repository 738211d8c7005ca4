// Turning text into numbers with atoi, atol and by hand.
int parseDigits(const char *s) {
  int value = 0;
  bool negative = false;
  if (*s == '-') { negative = true; s++; }
  while (*s >= '0' && *s <= '9') {
    value = value * 10 + (*s - '0');
    s++;
  }
  return negative ? -value : value;
}

void setup() {
  Serial.begin(9600);
  const char *t = "21";
  Serial.println(atoi(t) * 2);
  Serial.println(atoi("-450") + 50);
  Serial.println(atoi("12abc"));
  Serial.println(atol("1234567") / 1000);
  Serial.println(parseDigits("9876"));
  Serial.println(parseDigits("-42") * 3);
  char field[] = "speed=120";
  char *eq = strchr(field, '=');
  if (eq) Serial.println(atoi(eq + 1) + 5);
  Serial.println(atof("3.75") * 2);
}

void loop() {}
