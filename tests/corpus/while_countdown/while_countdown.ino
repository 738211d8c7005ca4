// Counting down with while loops, including ones with empty or single bodies.
int launch = 5;

void setup() {
  Serial.begin(9600);
  while (launch > 0) {
    Serial.print("T-");
    Serial.println(launch);
    launch--;
  }
  Serial.println("Liftoff!");

  int n = 4;
  while (n--);
  Serial.println(n);

  int x = 0;
  while (x < 5) x++;
  Serial.println(x);

  unsigned int bits = 0;
  unsigned int v = 200;
  while (v) { bits += v & 1; v >>= 1; }
  Serial.print("ones in 200: ");
  Serial.println(bits);
}

void loop() { }
