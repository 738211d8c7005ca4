// Two interrupt lines wired to each other in software: the INT0 routine
// raises pin 3, whose INT1 routine runs only after the first has returned,
// because a routine runs with interrupts off.
char order[12];
volatile byte count = 0;
volatile int depth = 0;
volatile int deepest = 0;

void note(char c) {
  if (count < sizeof(order) - 1) {
    order[count] = c;
    count++;
    order[count] = 0;
  }
}

void first() {
  depth++;
  if (depth > deepest) deepest = depth;
  note('A');
  digitalWrite(3, HIGH);
  delayMicroseconds(30);
  note('a');
  depth--;
}

void second() {
  depth++;
  if (depth > deepest) deepest = depth;
  note('B');
  digitalWrite(2, LOW);
  depth--;
}

void setup() {
  Serial.begin(9600);
  pinMode(2, OUTPUT);
  pinMode(3, OUTPUT);
  digitalWrite(2, LOW);
  digitalWrite(3, LOW);
  attachInterrupt(0, first, RISING);
  attachInterrupt(1, second, RISING);
  digitalWrite(2, HIGH);
  delayMicroseconds(100);
  Serial.print("order: ");
  Serial.println(order);
  Serial.print("deepest: ");
  Serial.println(deepest);
  Serial.print("pin 2: ");
  Serial.println(digitalRead(2));
}

void loop() {
}
