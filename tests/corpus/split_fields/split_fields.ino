// Splits a comma-separated line into numbers without library help.
char data[] = "12,7,300,45,-8";

void setup() {
  Serial.begin(9600);
  int values[8];
  int count = 0;
  int current = 0;
  int sign = 1;
  for (int i = 0; ; i++) {
    char c = data[i];
    if (c == '-') {
      sign = -1;
    } else if (c == ',' || c == '\0') {
      values[count++] = current * sign;
      current = 0;
      sign = 1;
      if (c == '\0') break;
    } else {
      current = current * 10 + (c - '0');
    }
  }
  Serial.print(count);
  Serial.println(" fields");
  int total = 0;
  for (int i = 0; i < count; i++) {
    Serial.print('[');
    Serial.print(i);
    Serial.print("] ");
    Serial.println(values[i]);
    total += values[i];
  }
  Serial.print("total ");
  Serial.println(total);
}

void loop() {}
