// A menu handled by switch, with blocks inside the cases.
void runCommand(int cmd) {
  switch (cmd) {
    case 1: {
      int t = 14;
      Serial.print("temperature ");
      Serial.println(t);
      break;
    }
    case 2: { int h = 40; Serial.print("humidity "); Serial.println(h); break; }
    case 3:
    {
      Serial.println("reset");
    }
    break;
    default: {
      Serial.print("unknown ");
      Serial.println(cmd);
    }
  }
}

void setup() {
  Serial.begin(9600);
  for (int c = 0; c <= 4; c++) {
    runCommand(c);
  }
  Serial.println("menu done");
}

void loop() {
}
