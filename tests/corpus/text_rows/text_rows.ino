// Menus and labels kept as arrays of texts: char pointer tables, rows of a
// char grid, String arrays, read and changed character by character.
const char* names[] = {"red", "green", "blue"};
const int pins[] = {9, 10, 11};
const int COUNT = sizeof(pins) / sizeof(pins[0]);
char grid[3][6] = {"abc", "defgh", "i"};
String labels[3] = {"one", "two", "three"};
float temps[] = {20.5, 21.0, 19.75, 22.25};

float average(float* v, int n) {
  float s = 0;
  for (int i = 0; i < n; i++) s += v[i];
  return s / n;
}

void setup() {
  Serial.begin(9600);
  Serial.println(COUNT);
  for (int i = 0; i < COUNT; i++) {
    Serial.print(names[i]);
    Serial.print(" on pin ");
    Serial.println(pins[i]);
  }
  for (int r = 0; r < 3; r++) Serial.println(grid[r]);
  Serial.println(grid[1][3]);
  for (int i = 0; i < 3; i++) Serial.println(labels[i] + ":" + labels[i].length());
  Serial.println(average(temps, 4));
  Serial.println(strlen(names[2]));
  Serial.println(names[1][0]);
  for (int i = 0; i < COUNT; i++) Serial.print(names[i][strlen(names[i]) - 1]);
  Serial.println();
  grid[1][3] = 'X';
  grid[0][0] = grid[2][0];
  for (int r = 0; r < 3; r++) Serial.println(grid[r]);
  grid[1][2] = 0;
  Serial.println(grid[1]);
  Serial.println(strlen(grid[1]));
  labels[2][0] = 'T';
  Serial.println(labels[2]);
  int counts[5] = {0};
  counts[2] = 4;
  for (int i = 0; i < 5; i++) Serial.print(counts[i]);
  Serial.println();
  long matrix[2][2] = {{1, 2}, {3, 4}};
  Serial.println(matrix[0][1] * matrix[1][0]);
  bool seen[4] = {true, false, true};
  Serial.println(seen[2] + seen[3]);
}

void loop() {
}
