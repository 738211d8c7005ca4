// Reads commands line by line from Serial as Strings and answers them.
int level = 0;
int handled = 0;

void handle(String cmd) {
  cmd.trim();
  if (cmd.length() == 0) return;
  handled++;
  int space = cmd.indexOf(' ');
  String verb = cmd;
  String arg = "";
  if (space > 0) {
    verb = cmd.substring(0, space);
    arg = cmd.substring(space + 1);
    arg.trim();
  }
  verb.toLowerCase();
  if (verb == "set") {
    level = constrain(arg.toInt(), 0, 255);
    Serial.print("level=");
    Serial.println(level);
  } else if (verb.equals("add")) {
    level += arg.toInt();
    Serial.println("level=" + String(level));
  } else if (verb == "echo") {
    Serial.println(arg);
  } else if (verb.startsWith("stat")) {
    Serial.print("level ");
    Serial.print(level);
    Serial.print(", commands ");
    Serial.println(handled);
  } else {
    Serial.println("unknown: '" + verb + "'");
  }
}

void setup() {
  Serial.begin(9600);
  Serial.println("ready");
}

void loop() {
  if (Serial.available() > 0) {
    String line = Serial.readStringUntil('\n');
    handle(line);
  }
}
