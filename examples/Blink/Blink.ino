/*
  Blink: turns the LED on pin 13 on for one second, then off for one second.
*/
#include "blink_timing.h"

void setup() {
  pinMode(LED_BUILTIN, OUTPUT);   // the LED pin drives the LED
}

void loop() {
  digitalWrite(LED_BUILTIN, HIGH);
  delay(BLINK_ON_MS);
  digitalWrite(LED_BUILTIN, LOW);
  delay(BLINK_OFF_MS);
}
