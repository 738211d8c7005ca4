// Counts edges on INT0 while the sketch drives pin 2 itself, then shows
// that edges during noInterrupts() wait for interrupts() and that only real
// level changes count.
const byte signalPin = 2;
volatile int hits = 0;

void onEdge() {
  hits++;
}

void settle() {
  delayMicroseconds(20);
}

void setup() {
  Serial.begin(9600);
  pinMode(signalPin, OUTPUT);
  digitalWrite(signalPin, LOW);
  attachInterrupt(digitalPinToInterrupt(signalPin), onEdge, CHANGE);
  digitalWrite(signalPin, HIGH); settle();
  digitalWrite(signalPin, LOW); settle();
  Serial.print("change: ");
  Serial.println(hits);

  noInterrupts();
  digitalWrite(signalPin, HIGH); settle();
  digitalWrite(signalPin, LOW); settle();
  int held = hits;
  interrupts(); settle();
  Serial.print("while off: ");
  Serial.println(held);
  Serial.print("after on: ");
  Serial.println(hits);
  digitalWrite(signalPin, HIGH); settle();
  Serial.print("one more: ");
  Serial.println(hits);

  detachInterrupt(digitalPinToInterrupt(signalPin));
  digitalWrite(signalPin, LOW); settle();
  attachInterrupt(digitalPinToInterrupt(signalPin), onEdge, RISING);
  hits = 0;
  digitalWrite(signalPin, HIGH); settle();
  digitalWrite(signalPin, HIGH); settle();
  Serial.print("rising twice: ");
  Serial.println(hits);
  digitalWrite(signalPin, LOW); settle();
  Serial.print("after fall: ");
  Serial.println(hits);
  pinMode(signalPin, INPUT);
  pinMode(signalPin, OUTPUT);
  Serial.print("after pinMode: ");
  Serial.println(hits);

  detachInterrupt(digitalPinToInterrupt(signalPin));
  attachInterrupt(digitalPinToInterrupt(signalPin), onEdge, FALLING);
  hits = 0;
  for (int i = 0; i < 5; i++) {
    digitalWrite(signalPin, HIGH); settle();
    digitalWrite(signalPin, LOW); settle();
  }
  Serial.print("falling of 5 pulses: ");
  Serial.println(hits);
}

void loop() {
}
