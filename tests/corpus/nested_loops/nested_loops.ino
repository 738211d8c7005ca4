// Loops whose unbraced body is another loop, an if with or without braces,
// with the brace on the header's line or the next, left by break and continue.
void setup() {
  Serial.begin(9600);
  int count = 0;

  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 2; b++) {
      Serial.print(a);
      Serial.print(b);
      Serial.print(' ');
    }
  Serial.println();

  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
      count++;
  Serial.print("grid=");
  Serial.println(count);

  int n = 3;
  count = 0;
  while (n > 0)
    for (int i = 0; i < n--; i++) {
      count += 10;
    }
  Serial.print("while-for=");
  Serial.println(count);

  count = 0;
  for (int a = 0; a < 4; a++)
    if (a % 2 == 0)
      for (int b = 0; b < 3; b++) {
        count++;
      }
  Serial.print("for-if-for=");
  Serial.println(count);

  count = 0;
  int m = 0;
  for (int a = 0; a < 3; a++)
    while (m < a * 2) {
      m++;
      count++;
    }
  Serial.print("for-while=");
  Serial.print(count);
  Serial.print(" m=");
  Serial.println(m);

  count = 0;
  for (int a = 0; a < 2; a++)
    for (int b = 0; b < 2; b++)
      for (int c = 0; c < 2; c++)
        count += 1 + a * 4 + b * 2 + c;
  Serial.print("three=");
  Serial.println(count);
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 2; b++)
    {
      count += a + b;
    }
  Serial.print("allman=");
  Serial.println(count);

  count = 0;
  m = 0;
  for (int a = 0; a < 3; a++)
    while (m < a * 2)
      m++;
  Serial.print("for-while-plain m=");
  Serial.println(m);

  count = 0;
  for (int a = 0; a < 5; a++)
    if (a % 2 == 0)
      count += 100;
    else
      count += 1;
  Serial.print("for-if-else=");
  Serial.println(count);

  count = 0;
  for (int a = 0; a < 4; a++)
    if (a == 1) {
      count += 10;
    } else if (a == 2) {
      count += 20;
    } else {
      count += 1;
    }
  Serial.print("for-if-braced=");
  Serial.println(count);

  count = 0;
  int k = 0;
  while (k < 3)
    if (k++ > 0)
      count += 5;
  Serial.print("while-if=");
  Serial.println(count);

  count = 0;
  int w = 0;
  while (w < 2)
    while (w < 2) {
      w++;
      count++;
    }
  Serial.print("while-while=");
  Serial.println(count);
  count = 0;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 5; b++) {
      if (b == 2) break;
      count++;
    }
  Serial.print("break-inner=");
  Serial.println(count);

  count = 0;
  for (int a = 0; a < 4; a++)
    while (true) {
      count++;
      if (count % 3 == 0) break;
    }
  Serial.print("break-while=");
  Serial.println(count);

  count = 0;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 4; b++) {
      if (b == 1) continue;
      count += 10;
    }
  Serial.print("continue-inner=");
  Serial.println(count);
  Serial.println("done");
}

void loop() {
}
