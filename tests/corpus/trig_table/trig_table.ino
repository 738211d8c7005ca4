// Prints a small sine and cosine table and converts between angle units,
// using the float literal forms a sketch may contain.
const float step = 30.0f;
const float half = .5;
const float scale = 1e3;
const float tiny = 1.5e-3;

void setup() {
  Serial.begin(9600);
  for (int deg = 0; deg < 180; deg += 30) {
    float rad = radians(deg);
    Serial.print(deg);
    Serial.print(" ");
    Serial.print(rad, 4);
    Serial.print(" ");
    Serial.print(sin(rad), 4);
    Serial.print(" ");
    Serial.println(cos(rad) + 1, 4);
  }
  Serial.println(degrees(HALF_PI));
  Serial.println(degrees(atan2(1, -1)));
  Serial.println(degrees(atan2(-1, -1)));
  Serial.println(tan(radians(45.)), 3);
  Serial.println(step * half);
  Serial.println(scale * tiny, 4);
  Serial.println(2.f * 3.0F);
  Serial.println(-0.25 * 4);
  Serial.println(sqrt(2) * sqrt(2), 3);
  Serial.println(pow(2, 10) + 1);
  Serial.println(exp(1), 5);
  Serial.println(log(100) / log(10));
  Serial.println(log10(2000), 4);
  Serial.println(hypot(6, 8));
  Serial.println(asin(1) * 2, 4);
  Serial.println(acos(-1), 4);
  Serial.println(atan(1) * 4, 4);
}

void loop() {
}
