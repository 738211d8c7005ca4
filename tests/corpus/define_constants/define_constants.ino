// Settings kept as #define constants at the top of the sketch.
#define BAUD 9600
#define LED_PIN 13
#define NUM_BLINKS 3
#define GREETING "Hello from the Uno"
#define THRESHOLD 512
#define HALF (THRESHOLD / 2)
#define PI_APPROX 3.14159

void setup() {
  Serial.begin(BAUD);
  pinMode(LED_PIN, OUTPUT);
  Serial.println(GREETING);
  Serial.print("LED on pin ");
  Serial.println(LED_PIN);
  for (int i = 0; i < NUM_BLINKS; i++) {
    digitalWrite(LED_PIN, HIGH);
    delay(50);
    digitalWrite(LED_PIN, LOW);
    delay(50);
    Serial.print("blink ");
    Serial.println(i + 1);
  }
  Serial.println(HALF);
  Serial.println(THRESHOLD + HALF * 2);
  Serial.println(PI_APPROX * 2, 4);
  Serial.println(LED_BUILTIN);
}

void loop() {}
