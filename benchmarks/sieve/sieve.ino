// The sieve of Eratosthenes over an array.
const int LIMIT = 400;
bool composite[400];
int primes = 0;

void setup() {
}

void loop() {
  primes = 0;
  for (int i = 0; i < LIMIT; i++) composite[i] = false;
  for (int i = 2; i < LIMIT; i++) {
    if (!composite[i]) {
      primes++;
      // i * i stays within an int while i < 20
      if (i < 20) {
        for (int j = i * i; j < LIMIT; j += i) composite[j] = true;
      }
    }
  }
}
