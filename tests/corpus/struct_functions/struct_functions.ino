// Small vector maths on structures: one-line helpers that build and return
// a structure, nested members and arrays of structures.
struct Vec { float x; float y; };
struct Body { Vec pos; Vec vel; int id; };
struct Log { char tag[8]; int vals[3]; };

Vec add(Vec a, Vec b) { Vec r = {a.x + b.x, a.y + b.y}; return r; }
Vec scaled(Vec v, float k) { Vec r = {v.x * k, v.y * k}; return r; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

void step(Body &b) {
  b.pos = add(b.pos, b.vel);
}

void setup() {
  Serial.begin(9600);
  Body b = {{0, 0}, {1.5, -0.5}, 7};
  for (int i = 0; i < 3; i++) step(b);
  Serial.print(b.pos.x); Serial.print(' '); Serial.println(b.pos.y);
  Serial.println(b.id);
  Vec half = scaled(b.pos, 0.5);
  Serial.print(half.x); Serial.print(' '); Serial.println(half.y);
  Serial.println(dot(b.pos, b.vel));
  Log lg;
  strcpy(lg.tag, "temp");
  lg.vals[0] = 1; lg.vals[1] = 2; lg.vals[2] = 3;
  Serial.println(lg.tag);
  Serial.println(lg.vals[0] + lg.vals[1] + lg.vals[2]);
  Body fleet[2];
  fleet[0].id = 1; fleet[1].id = 2;
  fleet[1].pos.x = 3.25;
  Serial.println(fleet[1].pos.x + fleet[0].id);
}

void loop() {
}
