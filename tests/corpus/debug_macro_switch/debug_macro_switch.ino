// Debug output switched on and off at compile time.
#define DEBUG 1
#define VERBOSE 0

#if DEBUG
#define DEBUG_PRINT(x) Serial.print(x)
#define DEBUG_PRINTLN(x) Serial.println(x)
#else
#define DEBUG_PRINT(x)
#define DEBUG_PRINTLN(x)
#endif

int level = 0;

void setup() {
  Serial.begin(9600);
  Serial.println("starting");
  for (int i = 0; i < 4; i++) {
    level += i * 5;
    DEBUG_PRINT("level now ");
    DEBUG_PRINTLN(level);
  }
#if VERBOSE
  Serial.println("verbose details");
#endif
#ifdef DEBUG
  Serial.println("DEBUG is defined");
#endif
#ifndef RELEASE
  Serial.println("not a release build");
#endif
  Serial.println(level);
}

void loop() {}
