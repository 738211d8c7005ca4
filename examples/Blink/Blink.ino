/*
  Blink: turns the LED on pin 13 on for one second, then off for one second.
*/
#include "blink_timing.h"

void setup() {
  pinMode(LED_PIN, OUTPUT);   // the LED pin drives the LED
}

void loop() {
  digitalWrite(LED_PIN, HIGH);
  delay(BLINK_ON_MS);
  digitalWrite(LED_PIN, LOW);
  delay(BLINK_OFF_MS);
}
