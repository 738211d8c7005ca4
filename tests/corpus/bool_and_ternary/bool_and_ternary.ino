// Boolean flags, logical operators and the ternary operator.
bool lightOn = false;
bool doorOpen = true;

const char *onOff(bool v) { return v ? "on" : "off"; }

void setup() {
  Serial.begin(9600);
  Serial.println(lightOn);
  Serial.println(!lightOn);
  Serial.println(lightOn || doorOpen);
  Serial.println(lightOn && doorOpen);
  lightOn = !lightOn;
  Serial.print("light is ");
  Serial.println(onOff(lightOn));
  int temp = 31;
  Serial.println(temp > 30 ? "hot" : "fine");
  int fan = (temp > 25) ? 255 : 0;
  Serial.println(fan);
  bool alarm = doorOpen && !lightOn;
  Serial.println(alarm ? "ALARM" : "quiet");
  int count = 0;
  for (int i = 0; i < 10; i++) count += (i % 3 == 0);
  Serial.println(count);
  Serial.println(true + true);
  Serial.println(5 > 3 == 1);
  bool both = (temp > 20) == doorOpen;
  Serial.println(both);
}

void loop() {}
