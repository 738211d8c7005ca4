// Short tests written on one line, the way quick sketches often are.
int t = 5;
bool ready = false;

void setup() {
  Serial.begin(9600);
  if (t < 0) Serial.println("neg"); else Serial.println("pos");
  if (ready) { Serial.println("ready"); } else { Serial.println("waiting"); }
  ready = true;
  if (ready) { Serial.println("ready"); } else { Serial.println("waiting"); }
  for (int v = -2; v <= 2; v++) {
    if (v < 0) Serial.print('-'); else if (v == 0) Serial.print('0'); else Serial.print('+');
  }
  Serial.println();
  int x = 7;
  if (x % 2 == 0) Serial.println("even");
  else Serial.println("odd");
  if (x > 5 && x < 10) { x = x * 2; Serial.println(x); }
}

void loop() {}
