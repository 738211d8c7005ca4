// Counts dice rolls from a fixed list and draws a bar chart.
byte rolls[] = {3, 5, 1, 6, 3, 3, 2, 6, 4, 5, 3, 1, 6, 2, 3, 5, 4, 6, 3, 2};
int counts[7];

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 7; i++) counts[i] = 0;
  for (unsigned int i = 0; i < sizeof(rolls); i++) {
    counts[rolls[i]]++;
  }
  int most = 1;
  for (int face = 1; face <= 6; face++) {
    Serial.print(face);
    Serial.print(": ");
    for (int s = 0; s < counts[face]; s++)
      Serial.print('*');
    Serial.print(" (");
    Serial.print(counts[face]);
    Serial.println(")");
    if (counts[face] > counts[most]) most = face;
  }
  Serial.print("most common: ");
  Serial.println(most);
}

void loop() {}
