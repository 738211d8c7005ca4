// Casts to the sketch's own enumerations and typedefs, and C++ named casts.
typedef uint8_t level_t;
typedef level_t brightness_t;
enum Mode { OFF, DIM, BRIGHT };
const char *modeNames[] = {"OFF", "DIM", "BRIGHT"};
Mode mode = OFF;

Mode nextMode(Mode m) {
  return (Mode)((m + 1) % 3);
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 4; i++) {
    mode = nextMode(mode);
    Serial.println(modeNames[mode]);
  }
  level_t level = (level_t)300;
  Serial.println(level);
  brightness_t b = (brightness_t)(level * 3);
  Serial.println(b);
  Mode chosen = static_cast<Mode>(2);
  Serial.println(chosen == BRIGHT ? "bright" : "not bright");
  int whole = static_cast<int>(7.9);
  Serial.println(whole);
  long scaled = static_cast<long>(whole) * 10000;
  Serial.println(scaled);
  float ratio = static_cast<float>(whole) / 2;
  Serial.println(ratio, 2);
  Serial.println((int)mode + static_cast<byte>(258));
}

void loop() {
}
