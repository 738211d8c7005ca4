// Integer division truncates toward zero; % keeps the sign of the left side.
void showDiv(int a, int b) {
  Serial.print(a);
  Serial.print(" / ");
  Serial.print(b);
  Serial.print(" = ");
  Serial.print(a / b);
  Serial.print("  r ");
  Serial.println(a % b);
}

void setup() {
  Serial.begin(9600);
  showDiv(17, 5);
  showDiv(-17, 5);
  showDiv(17, -5);
  showDiv(-17, -5);
  showDiv(4, 9);
  int seconds = 3725;
  int h = seconds / 3600;
  int m = (seconds % 3600) / 60;
  int s = seconds % 60;
  Serial.print(h); Serial.print(':');
  if (m < 10) Serial.print('0');
  Serial.print(m); Serial.print(':');
  if (s < 10) Serial.print('0');
  Serial.println(s);
  Serial.println(7 / 2 * 2);
  Serial.println(7 * 2 / 2);
  Serial.println(100 / 7 % 4);
}

void loop() {}
