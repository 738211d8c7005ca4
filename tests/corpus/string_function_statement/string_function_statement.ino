// A String function called for its effect, its value left unused.
String trail = "";

String mark(const char *tag) {
  trail += tag;
  return trail;
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 3; i++) mark("xy");
  Serial.println(trail);
  mark("z");
  Serial.println(trail);
  if (trail.length() > 3) mark("!");
  Serial.println(trail);
  while (trail.length() < 12) mark("-");
  Serial.println(trail);
}

void loop() {}
