// Defines name a type and a size; other names merely start with them.
#define TYPE int
#define LIMIT 5

TYPE TYPEcount = 3;
TYPE LIMITS[LIMIT] = {1, 2, 3, 4, 5};

void setup() {
  Serial.begin(9600);
  Serial.println(TYPEcount);
  Serial.println(LIMITS[4]);
  Serial.println(LIMIT * TYPEcount);
}

void loop() {
}
