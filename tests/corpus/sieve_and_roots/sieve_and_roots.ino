// Primes by a sieve, then a table of roots and angles: array elements as
// loop targets and conditions, and math built-ins inside longer expressions.
const int LIMIT = 120;
bool composite[LIMIT];
int counts[6];
byte steps[8];
float roots[8];

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < LIMIT; i++) composite[i] = false;
  int primes = 0;
  for (int i = 2; i < LIMIT; i++) {
    if (!composite[i]) {
      primes++;
      counts[i % 6] += 1;
      if (i < 11) {
        for (int j = i * i; j < LIMIT; j += i) composite[j] = true;
      }
    }
  }
  Serial.print("primes below ");
  Serial.print(LIMIT);
  Serial.print(": ");
  Serial.println(primes);
  for (int k = 0; k < 6; k++) {
    Serial.print(counts[k]);
    Serial.print(k < 5 ? " " : "\n");
  }
  float sum = 0.0;
  for (int i = 0; i < 8; i++) {
    roots[i] = sqrt(i * 2.5) + abs(i - 4);
    steps[i] = 250 + i * 3;
    steps[i]++;
    sum = sum + sqrt(roots[i]) / (i + 1);
  }
  for (int i = 0; i < 8; i++) {
    Serial.print(roots[i], 4);
    Serial.print(" ");
    Serial.println(steps[i]);
  }
  Serial.println(sum, 5);
  float angle = 0.25;
  for (int i = 0; i < 4; i++) {
    angle = angle * 2 + sin(angle) - cos(angle) / 4;
    Serial.println(angle, 5);
  }
  Serial.println(sqrt(-2.0));
  Serial.println(sq(7) + composite[9] + composite[11]);
}

void loop() {
}
