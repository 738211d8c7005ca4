// Points and rectangles kept in structures: members read and written,
// arrays of structures, brace initialisers, pointers, and structures
// handed to functions by value and by reference.

struct Point {
  int x;
  int y;
};

struct Rect {
  Point corner;
  int width;
  int height;
};

Point p;
struct Point q = {3, 4};
Point pts[2];
Point path[3] = {{0, 0}, {2, 5}, {7, 1}};
Rect box = {{1, 2}, 10, 20};
struct Point *pp = &q;

int manhattan(Point a, Point b) {
  return abs(a.x - b.x) + abs(a.y - b.y);
}

void moveBy(Point &pt, int dx, int dy) {
  pt.x = pt.x + dx;
  pt.y += dy;
}

void show(const char *label, Point pt) {
  Serial.print(label);
  Serial.print(" (");
  Serial.print(pt.x);
  Serial.print(", ");
  Serial.print(pt.y);
  Serial.println(")");
}

void setup() {
  Serial.begin(9600);
  pts[1].y = q.x + q.y;
  Serial.print("p.x = ");
  Serial.println(p.x);
  Serial.print("pts[1].y = ");
  Serial.println(pts[1].y);
  Serial.print("pp->y = ");
  Serial.println(pp->y);
  pp->x = 30;
  Serial.print("q.x after pp->x = 30: ");
  Serial.println(q.x);

  int total = 0;
  for (int i = 1; i < 3; i++) {
    total += manhattan(path[i - 1], path[i]);
  }
  Serial.print("path length: ");
  Serial.println(total);

  moveBy(p, 4, -2);
  show("moved p", p);
  p = path[2];
  show("p = path[2]", p);
  path[2].x = 99;
  show("p stays", p);

  Serial.print("box corner: ");
  Serial.print(box.corner.x);
  Serial.print(",");
  Serial.println(box.corner.y);
  Serial.print("box area: ");
  Serial.println(box.width * box.height);
  Serial.print("sizeof(Point) = ");
  Serial.println(sizeof(Point));
  Serial.print("sizeof(Rect) = ");
  Serial.println(sizeof(Rect));
  Serial.print("sizeof(path) = ");
  Serial.println(sizeof(path));
}

void loop() {
}
