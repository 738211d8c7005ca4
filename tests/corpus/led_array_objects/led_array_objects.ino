// An array of LED objects built with constructor arguments; each element's
// constructor runs before setup(), and a static member counts them.

class Led {
  public:
    Led(int p) {
      pin = p;
      count++;
    }
    void begin() { pinMode(pin, OUTPUT); }
    void set(bool level) {
      digitalWrite(pin, level ? HIGH : LOW);
      state = level;
    }
    int pinNumber() { return pin; }
    bool state = false;
    static int count;
  private:
    int pin;
};

int Led::count = 0;

Led leds[3] = {Led(3), Led(5), Led(6)};

void setup() {
  Serial.begin(9600);
  Serial.print("leds: ");
  Serial.println(Led::count);
  for (int i = 0; i < 3; i++) {
    leds[i].begin();
  }
  leds[1].set(true);
  for (int i = 0; i < 3; i++) {
    Serial.print("pin ");
    Serial.print(leds[i].pinNumber());
    Serial.print(" is ");
    Serial.println(digitalRead(leds[i].pinNumber()));
  }
  Serial.println(leds[0].state);
  Serial.println(leds[1].state);
}

void loop() {
}
