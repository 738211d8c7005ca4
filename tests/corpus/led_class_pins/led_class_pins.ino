// An LED class driving pins 12 and 13: each object switches only its own
// pin, which digitalRead reads back.

class Led {
    int pin;
    bool lit;
  public:
    Led(int p) : pin(p), lit(false) {}
    void begin() {
      pinMode(pin, OUTPUT);
      off();
    }
    void on() {
      lit = true;
      digitalWrite(pin, HIGH);
    }
    void off() {
      lit = false;
      digitalWrite(pin, LOW);
    }
    void toggle() {
      if (lit) off();
      else on();
    }
    bool isOn() { return lit; }
};

Led red(12);
Led green(13);

void report() {
  Serial.print("pin 12: ");
  Serial.print(digitalRead(12));
  Serial.print("  pin 13: ");
  Serial.println(digitalRead(13));
}

void setup() {
  Serial.begin(9600);
  red.begin();
  green.begin();
  report();
  red.toggle();
  report();
  green.toggle();
  report();
  red.toggle();
  report();
  Serial.println(green.isOn());
}

void loop() {
}
