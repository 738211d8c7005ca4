// CPU-bound work, timed side by side with the sketch compiled for an Uno:
// an integer loop of 200 000 iterations and a float loop of 20 000 (the
// bodies of the int_loop and float_loop sketches), then 200 printed lines.
// loop() does nothing: the run's work ends with the last line.
long total = 0;
float x = 0.5;
float sum = 0.0;

void setup() {
  Serial.begin(115200);
  for (long i = 0; i < 200000; i++) {
    total = total + i * 3 - (i >> 1);
    total = total % 100000;
  }
  Serial.println(total);
  for (int i = 1; i < 20001; i++) {
    x = x * 1.0001 + 0.25;
    sum = sum + sqrt(x) / i;
  }
  Serial.println(sum, 2);
  for (int i = 0; i < 200; i++) {
    Serial.print("line ");
    Serial.println(i);
  }
}

void loop() {
}
