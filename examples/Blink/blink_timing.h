// The LED's pin, and how long it stays on and off, in milliseconds.
#define LED_PIN 13
#define BLINK_ON_MS 1000
#define BLINK_OFF_MS 1000
