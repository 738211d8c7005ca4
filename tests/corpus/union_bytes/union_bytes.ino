// A union seen as a long and as its low byte.

union Value {
  long l;
  byte b;
};

union Value u;

void setup() {
  Serial.begin(9600);
  u.l = 300;
  Serial.println(u.l);
  Serial.println(u.b);
  u.l = 255;
  Serial.println(u.b);
  u.l = 1000;
  Serial.println(u.b);
  Serial.println(sizeof(u));
}

void loop() {
}
