// Converts temperatures and rounds them the ways a display might need.
float temps[] = {21.5, -2.5, 0.49, 37.75, -1.5};

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 5; i++) {
    float t = temps[i];
    Serial.print(t);
    Serial.print(" round ");
    Serial.print(round(t));
    Serial.print(" floor ");
    Serial.print(floor(t));
    Serial.print(" ceil ");
    Serial.print(ceil(t));
    Serial.print(" trunc ");
    Serial.print(trunc(t));
    Serial.print(" fabs ");
    Serial.println(fabs(t) + 1);
  }
  long r = round(2.5);
  int f = floor(-2.5);
  Serial.println(r);
  Serial.println(f);
  Serial.println(round(2.5) * 10);
  Serial.println(fmod(7.5, 2));
  Serial.println(fmod(-7.5, 2));
  Serial.println(fmod(370, 360) + 1);
  float fahrenheit = temps[0] * 9 / 5 + 32;
  Serial.println(fahrenheit);
  Serial.println(round(fahrenheit));
  Serial.println(fmin(temps[1], temps[4]));
  Serial.println(fmax(temps[1], temps[4]));
  Serial.println(sq(temps[0]));
  Serial.println(abs(temps[1]));
  Serial.println(min(temps[2], 1));
}

void loop() {
}
