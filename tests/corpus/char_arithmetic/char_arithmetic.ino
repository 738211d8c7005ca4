// Characters are small numbers; arithmetic on them gives ints.
void setup() {
  Serial.begin(9600);
  char d = '7';
  Serial.println(d - '0');
  Serial.println('A' + 1);
  char next = 'A' + 1;
  Serial.println(next);
  Serial.println(d);
  Serial.println((int)d);
  char lower = 'q';
  char upper = lower - 'a' + 'A';
  Serial.println(upper);
  for (char c = 'a'; c <= 'e'; c++) Serial.print(c);
  Serial.println();
  for (char c = 'a'; c <= 'e'; c++) { Serial.print((char)(c - 32)); }
  Serial.println();
  int digits = 0;
  const char *code = "A1b22c333";
  for (int i = 0; code[i]; i++)
    if (code[i] >= '0' && code[i] <= '9') digits++;
  Serial.println(digits);
  Serial.println((char)72);
  Serial.write(65);
  Serial.println();
}

void loop() {}
