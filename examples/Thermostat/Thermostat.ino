// Thermostat: a TMP36-style sensor on A0 (0..50 C over the input's range)
// switches a heater on pin 8 below 20 C and off again above 22 C.

const int sensorPin = A0;
const int heaterPin = 8;
bool heating = false;
float celsius = 0;

void setup() {
  Serial.begin(9600);
  pinMode(heaterPin, OUTPUT);
  Serial.println("Thermostat ready");
}

void loop() {
  celsius = analogRead(sensorPin) * 50.0 / 1023;
  if (!heating && celsius < 20.0) {
    heating = true;
    digitalWrite(heaterPin, HIGH);
    Serial.println("heater on");
  }
  if (heating && celsius > 22.0) {
    heating = false;
    digitalWrite(heaterPin, LOW);
    Serial.println("heater off");
  }
  delay(1000);
}
