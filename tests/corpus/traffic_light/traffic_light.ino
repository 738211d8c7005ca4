// A traffic light that steps through its states, two full cycles.
#define RED 0
#define GREEN 1
#define YELLOW 2

int state = RED;
int changes = 0;

void setup() {
  Serial.begin(9600);
  pinMode(10, OUTPUT);
  pinMode(11, OUTPUT);
  pinMode(12, OUTPUT);
}

void loop() {
  if (changes >= 6) return;
  switch (state) {
    case RED:
      digitalWrite(10, HIGH); digitalWrite(12, LOW);
      Serial.println("RED");
      state = GREEN;
      break;
    case GREEN:
      digitalWrite(10, LOW); digitalWrite(11, HIGH);
      Serial.println("GREEN");
      state = YELLOW;
      break;
    case YELLOW:
      digitalWrite(11, LOW); digitalWrite(12, HIGH);
      Serial.println("YELLOW");
      state = RED;
      break;
  }
  changes++;
  delay(300);
}
