// How long the LED stays on and off, in milliseconds.
#define BLINK_ON_MS 1000
#define BLINK_OFF_MS 1000
