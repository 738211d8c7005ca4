// Adds up numbers typed one per line, building each from its digits.
long current = 0;
bool negative = false;
long total = 0;
int count = 0;

void setup() {
  Serial.begin(9600);
  Serial.println("type numbers");
}

void loop() {
  if (Serial.available()) {
    int c = Serial.read();
    if (c == '-') {
      negative = true;
    } else if (c >= '0' && c <= '9') {
      current = current * 10 + (c - '0');
    } else if (c == '\n') {
      if (negative) current = -current;
      total += current;
      count++;
      Serial.print("got ");
      Serial.print(current);
      Serial.print(", total ");
      Serial.println(total);
      current = 0;
      negative = false;
    }
  }
}
