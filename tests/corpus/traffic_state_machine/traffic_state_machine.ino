// A traffic light as a state machine: the states are an enumeration, each
// state's pin and duration come from an array of structures, and millis()
// decides when to move on. Prints one line per change, for two full cycles.

enum LightState { GO, SLOW, STOP };

struct Phase {
  const char *name;
  int pin;
  unsigned long duration;
};

Phase phases[3] = {
  {"green", 11, 300},
  {"yellow", 12, 100},
  {"red", 13, 200}
};

LightState state = GO;
unsigned long enteredAt = 0;
int changes = 0;

LightState nextState(LightState s) {
  switch (s) {
    case GO:
      return SLOW;
    case SLOW:
      return STOP;
    default:
      return GO;
  }
}

void enter(LightState s) {
  for (int i = 0; i < 3; i++) {
    digitalWrite(phases[i].pin, LOW);
  }
  state = s;
  digitalWrite(phases[state].pin, HIGH);
  enteredAt = millis();
  Serial.print("state ");
  Serial.print(state);
  Serial.print(": ");
  Serial.print(phases[state].name);
  Serial.print(" on pin ");
  Serial.println(phases[state].pin);
}

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 3; i++) {
    pinMode(phases[i].pin, OUTPUT);
  }
  enter(GO);
}

void loop() {
  if (changes >= 6) {
    return;
  }
  if (millis() - enteredAt >= phases[state].duration) {
    enter(nextState(state));
    changes++;
    if (changes == 6) {
      Serial.println("done");
    }
  }
  delay(10);  // check the clock every 10 ms
}
