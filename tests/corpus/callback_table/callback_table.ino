// A command table of callbacks: each command's handler is kept in an array
// of function pointers and called through it; a handler is also handed to
// a function that applies it.
typedef void (*Handler)(int);

int total = 0;

void addIt(int v) { total += v; Serial.print("add "); Serial.println(v); }
void doubleIt(int v) { total *= 2; Serial.print("double, ignoring "); Serial.println(v); }
void report(int v) { Serial.print("total "); Serial.println(total + v); }

Handler handlers[] = {addIt, doubleIt, report};
const int COMMANDS = 3;

void apply(Handler f, int v) {
  f(v);
}

void setup() {
  Serial.begin(9600);
  int script[] = {0, 5, 0, 7, 1, 0, 2, 0, 0, 3, 2, 100};
  for (int i = 0; i < 12; i += 2) {
    int command = script[i];
    if (command < COMMANDS) handlers[command](script[i + 1]);
  }
  Handler chosen = report;
  chosen(1);
  chosen = addIt;
  chosen(10);
  apply(report, 0);
  apply(handlers[1], 0);
  apply(report, 0);
}

void loop() {
}
