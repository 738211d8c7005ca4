// Runs a few self-checks once, then parks in an endless loop.
int failures = 0;
int checks = 0;

void check(const char *name, bool ok)
{
  checks++;
  Serial.print(ok ? "PASS " : "FAIL ");
  Serial.println(name);
  if (!ok) failures++;
}

void setup()
{
  Serial.begin(9600);
  check("addition", 2 + 2 == 4);
  check("division", 7 / 2 == 3);
  check("modulo", -7 % 3 == -1);
  check("shift", (1 << 4) == 16);
  check("float", 0.5 + 0.25 == 0.75);
  check("deliberate failure", 10 < 3);
  Serial.print(checks - failures);
  Serial.print(" of ");
  Serial.print(checks);
  Serial.println(" passed");
  if (failures > 5) while (1);
  Serial.println("stopping here");
  while (true) {
  }
}

void loop()
{
  Serial.println("never printed");
}
