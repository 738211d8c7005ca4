// Typedefs for integer types and for a structure.

typedef unsigned long ulong;
typedef unsigned char uchar;

typedef struct {
  uchar id;
  int reading;
} Sample;

ulong big = 3000000000;
uchar small = 250;
Sample last = {7, -12};

void setup() {
  Serial.begin(9600);
  Serial.println(big);
  big = big + 1000000000;
  Serial.println(big);
  small = small + 10;
  Serial.println(small);
  Serial.print(last.id);
  Serial.print(" ");
  Serial.println(last.reading);
}

void loop() {
}
