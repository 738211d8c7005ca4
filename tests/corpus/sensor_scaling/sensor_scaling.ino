// Reads a potentiometer and a light sensor, scales them for a PWM output
// and a percentage, and clamps the results to safe ranges.
const int potPin = A0;
const int lightPin = A1;
const int ledPin = 9;
int readings = 0;

void setup() {
  Serial.begin(9600);
  pinMode(ledPin, OUTPUT);
  Serial.println("pot light pwm pct level");
}

void loop() {
  if (readings < 4) {
    int pot = analogRead(potPin);
    int light = analogRead(lightPin);
    int pwm = analogRead(potPin) / 4;
    int pct = map(light, 0, 1023, 0, 100);
    int level = constrain(map(pot, 100, 900, 0, 10), 0, 10);
    analogWrite(ledPin, pwm);
    Serial.print(pot);
    Serial.print(" ");
    Serial.print(light);
    Serial.print(" ");
    Serial.print(pwm);
    Serial.print(" ");
    Serial.print(pct);
    Serial.print(" ");
    Serial.println(level);
    Serial.println(map(pot, 0, 1023, 0, 255) + 1);
    if (abs(pot - light) > 3) Serial.println("differ");
    Serial.println(min(pot, light) * 2);
    Serial.println(max(pct, 10) - 10);
    float volts = pot * (5.0 / 1023.0);
    Serial.println(constrain(volts, 0.5, 2.0));
    readings++;
  }
}
