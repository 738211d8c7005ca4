int n = 3;
int x = 0;
void setup() {
  Serial.begin(9600);
  while (n--);
  Serial.println(n);
  while (x < 5) x++;
  Serial.println(x);
  if (x) while (1);
}
void loop() {}
