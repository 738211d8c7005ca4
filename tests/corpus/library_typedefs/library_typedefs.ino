// Sizes and counters declared with the library's type names and the sketch's
// own typedefs, inside functions as well as globally.
typedef unsigned long millis_t;
typedef unsigned int counter_t;

int16_t offset = -12;
size_t capacity = 64;

size_t used(const char* text) {
  size_t n = strlen(text);
  return n;
}

void setup() {
  Serial.begin(9600);
  counter_t hits = 0;
  millis_t window = 70000;
  int32_t total = 100000;
  int16_t delta = -300;
  size_t len = used("sensor");
  for (counter_t i = 0; i < 5; i++) hits += i;
  byte hi = 0x12, lo = 0x34;
  word both = word(hi, lo);
  word plain = 513;
  Serial.println(hits);
  Serial.println(window);
  Serial.println(total + delta);
  Serial.println(len);
  Serial.println(capacity - len);
  Serial.println(offset * 2);
  Serial.println(both);
  Serial.println(both, HEX);
  Serial.println(plain);
  Serial.println(highByte(both));
}

void loop() {
}
