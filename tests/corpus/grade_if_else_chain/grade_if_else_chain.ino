// Turns test scores into letter grades with an if / else if chain.
int scores[] = {95, 83, 71, 64, 50, 100, 89};

char gradeFor(int score)
{
  if (score >= 90) {
    return 'A';
  } else if (score >= 80) {
    return 'B';
  } else if (score >= 70) {
    return 'C';
  } else if (score >= 60) {
    return 'D';
  } else {
    return 'F';
  }
}

void setup()
{
  Serial.begin(9600);
  Serial.println("Score  Grade");
  for (int i = 0; i < 7; i++)
  {
    Serial.print(scores[i]);
    Serial.print("     ");
    Serial.println(gradeFor(scores[i]));
  }
  int passed = 0;
  for (int i = 0; i < 7; i++)
    if (scores[i] >= 60)
      passed++;
  Serial.print("Passed: ");
  Serial.println(passed);
}

void loop()
{
}
