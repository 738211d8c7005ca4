// Reads commands line by line from Serial and switches the LED.
#define LED 13
char line[16];
byte len = 0;
bool ledOn = false;

void handle(const char *cmd) {
  if (strcmp(cmd, "on") == 0) {
    ledOn = true;
    digitalWrite(LED, HIGH);
    Serial.println("LED on");
  } else if (strcmp(cmd, "off") == 0) {
    ledOn = false;
    digitalWrite(LED, LOW);
    Serial.println("LED off");
  } else if (strcmp(cmd, "status") == 0) {
    Serial.print("LED is ");
    Serial.println(ledOn ? "on" : "off");
  } else {
    Serial.print("unknown: ");
    Serial.println(cmd);
  }
}

void setup() {
  Serial.begin(9600);
  pinMode(LED, OUTPUT);
  Serial.println("ready");
}

void loop() {
  while (Serial.available() > 0) {
    char c = Serial.read();
    if (c == '\n') {
      line[len] = '\0';
      handle(line);
      len = 0;
    } else if (len < sizeof(line) - 1) {
      line[len++] = c;
    }
  }
}
