// A counter class: a constructor with an argument, members with
// initialisers, methods on their own object, a method defined outside the
// class, one-line methods and a static member shared by all counters.

class Counter {
  public:
    Counter(int s) {
      step = s;
      made++;
    }
    void tick() { n = n + step; ticks++; }
    int value() { return n; }
    void reset();
    int ticksSoFar() {
      return ticks;
    }
    static int made;
  private:
    int step;
    int n = 0;
    int ticks = 0;
};

int Counter::made = 0;

void Counter::reset() {
  n = 0;
  ticks = 0;
}

Counter a(1), b(5);

void setup() {
  Serial.begin(9600);
  a.tick();
  a.tick();
  b.tick();
  Serial.print("a = ");
  Serial.println(a.value());
  Serial.print("b = ");
  Serial.println(b.value());
  Serial.print("counters made: ");
  Serial.println(Counter::made);
  for (int i = 0; i < 3; i++) {
    b.tick();
  }
  Serial.print("b after 3 more ticks: ");
  Serial.println(b.value());
  Serial.print("b ticks: ");
  Serial.println(b.ticksSoFar());
  b.reset();
  Serial.print("b after reset: ");
  Serial.println(b.value());
  Serial.print("a still: ");
  Serial.println(a.value());
}

void loop() {
}
