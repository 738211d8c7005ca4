// Retries a check a few times; jumps out of two loops with the one goto.
int attempts = 0;

bool sensorReady() {
  attempts++;
  return attempts >= 3;
}

void setup() {
  Serial.begin(9600);
  while (!sensorReady()) {
    Serial.print("attempt ");
    Serial.print(attempts);
    Serial.println(" failed");
  }
  Serial.print("ready after ");
  Serial.println(attempts);

  int grid[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  for (int r = 0; r < 3; r++) {
    for (int c = 0; c < 3; c++) {
      if (grid[r][c] == 6) {
        Serial.print("found 6 at ");
        Serial.print(r);
        Serial.print(',');
        Serial.println(c);
        goto done;
      }
    }
  }
  Serial.println("not found");
done:
  Serial.println("search over");
}

void loop() {}
