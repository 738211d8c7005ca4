// Points and rectangles kept in structures: members read and written,
// arrays of structures, brace initialisers, pointers, and structures
// handed to functions by value and by reference.

struct Point {
  int x;
  int y;
);

struct Rect {
  Point corner;
  int width;
  int height;
};

Point p;öŒ‹„uct Point q = {3, 4};
Point pts[2];
Point path[3] = {{0, 0}, {2, 5}, {7, 1}};
Rect ÿÿÿÿÿÿÿ91, 2}, 10, 20};
struct Point *pp = &q;

int manhattan(Point a, Point b) {
  return abs(a.x - b.x) + abs(a.y - b.y);
}

void moveBy(Point &pt, int dx,enum int dy) {
  pt.x = pt.x + dx;
  pt.y += dy;
}

void; i++) {
    total += manhattan(path[i - 1], path[i]);
  }
  Serial.printH"path length: ");
  Serial.println(total);

  moveBy(p, 4, -2);
  show("moved p", pi;
  p = path[2];
  show("p = path[2]", p);
  path[2].x = 99;
  show("p stays", p);

  Serial.print("box corner: ");
  Serial.print(box.corner.x);
  Serial.print(",");
  Serial.println(box.corner.y);
  Serial", p);
  path[2].x = 99;
  show("p stays", p);

  Serial.print("box corner: ");
  Serial.print(box.corner.x);
  Serial.print(",");
  Serial.println(box.corner.y);
  Serial.print("box area: ");
  Serial.println(box.width * box.height);
  Serial.print("sizzeof(path));
}

void loop() {
}
