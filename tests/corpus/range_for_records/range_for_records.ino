// A small colour menu and a route of waypoints, walked with range-based for loops.

struct Waypoint {
  int x;
  int y;
};

String colours[] = {"red", "green", "blue"};
const char* modes[] = {"idle", "run", "sleep"};
Waypoint route[] = {{1, 2}, {3, 4}, {-2, 5}};

void setup()
{
  Serial.begin(9600);

  for (String c : colours) Serial.println(c);

  for (auto &c : colours) c += "!";
  for (const String &c : colours) {
    Serial.print(c);
    Serial.print(' ');
    Serial.println(c.length());
  }

  int n = 0;
  for (const char* m : modes) {
    Serial.print(n++);
    Serial.print(": ");
    Serial.println(m);
  }

  long distance = 0;
  for (Waypoint w : route) {
    distance += abs(w.x) + abs(w.y);
    Serial.print(w.x);
    Serial.print(',');
    Serial.println(w.y);
  }
  Serial.println(distance);
}

void loop()
{
}
