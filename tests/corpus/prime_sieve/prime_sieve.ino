// Sieve of Eratosthenes for the primes below 100.
#define LIMIT 100
bool composite[LIMIT];

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < LIMIT; i++) composite[i] = false;
  for (int p = 2; p * p < LIMIT; p++) {
    if (composite[p]) continue;
    for (int m = p * p; m < LIMIT; m += p)
      composite[m] = true;
  }
  int found = 0;
  for (int n = 2; n < LIMIT; n++) {
    if (!composite[n]) {
      Serial.print(n);
      found++;
      if (found % 10 == 0) Serial.println();
      else Serial.print(' ');
    }
  }
  Serial.println();
  Serial.print(found);
  Serial.println(" primes");
}

void loop() {}
