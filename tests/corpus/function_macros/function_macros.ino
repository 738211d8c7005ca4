// Function-like macros, with and without enough parentheses.
#define SQUARE(x) ((x) * (x))
#define BAD_SQUARE(x) x * x
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define CLAMP(v, lo, hi) ((v) < (lo) ? (lo) : ((v) > (hi) ? (hi) : (v)))
#define TO_MV(raw) ((long)(raw) * 5000 / 1023)
#define IS_EVEN(n) (((n) & 1) == 0)

void setup() {
  Serial.begin(9600);
  Serial.println(SQUARE(5));
  Serial.println(SQUARE(2 + 3));
  Serial.println(BAD_SQUARE(2 + 3));
  Serial.println(MAX(17, 42));
  Serial.println(MAX(-3, -8));
  Serial.println(CLAMP(150, 0, 100));
  Serial.println(CLAMP(-20, 0, 100));
  Serial.println(CLAMP(64, 0, 100));
  Serial.println(TO_MV(512));
  Serial.println(TO_MV(1023));
  for (int i = 1; i <= 6; i++) {
    if (IS_EVEN(i)) Serial.print("even ");
    else Serial.print("odd ");
  }
  Serial.println();
}

void loop() {}
