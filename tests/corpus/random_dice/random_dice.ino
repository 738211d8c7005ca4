// Dice rolls and shuffles from the random generator, unseeded and seeded.
int deck[8] = {1, 2, 3, 4, 5, 6, 7, 8};

void rollDice(int count) {
  for (int i = 0; i < count; i++) {
    Serial.print(random(1, 7));
    Serial.print(i < count - 1 ? " " : "\n");
  }
}

void shuffle() {
  for (int i = 7; i > 0; i--) {
    int j = random(i + 1);
    int t = deck[i];
    deck[i] = deck[j];
    deck[j] = t;
  }
}

void setup() {
  Serial.begin(9600);
  // Unseeded, the board draws the same numbers after every reset.
  rollDice(6);
  randomSeed(1234);
  rollDice(6);
  shuffle();
  for (int i = 0; i < 8; i++) Serial.print(deck[i]);
  Serial.println();
  randomSeed(1234);
  rollDice(3);
  Serial.println(random(1000));
  Serial.println(random(5, 5));
  Serial.println(random(0));
  Serial.println(random(-10, 10));
  randomSeed(0);
  Serial.println(random(100));
  long big = random(100000L, 2000000L);
  Serial.println(big);
  Serial.println(random());
}

void loop() {
}
