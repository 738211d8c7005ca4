// Blinkers reached through pointers: a current one, and a chain of them.
class Blinker {
public:
  int pin;
  int count;
  Blinker* next;
  void begin(int p) { pin = p; count = 0; next = NULL; }
  void toggle() { count++; }
  int toggles() { return count; }
};

Blinker red;
Blinker green;
Blinker blue;
Blinker* current;

void setup() {
  Serial.begin(9600);
  red.begin(3);
  green.begin(5);
  blue.begin(6);
  red.next = &green;
  green.next = &blue;
  current = &red;
  current->toggle();
  current->toggle();
  current->next->toggle();
  current->next->next->toggle();
  current->next->next->toggle();
  current->next->next->toggle();
  Serial.print("red ");
  Serial.println(red.toggles());
  Serial.print("green ");
  Serial.println(current->next->toggles());
  Serial.print("blue ");
  Serial.println(current->next->next->toggles());
  current = current->next;
  current->toggle();
  Serial.print("green now ");
  Serial.println(current->toggles());
  Serial.print("pin ");
  Serial.println(current->next->pin);
}

void loop() {
}
