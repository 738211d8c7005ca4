// A file name that climbs out of the card's folder.
#include <SD.h>

void setup() {
  Serial.begin(9600);
  SD.begin(4);
  File note = SD.open("../escape.txt", FILE_WRITE);
  note.println("outside");
  note.close();
  Serial.println("done");
}

void loop() {
}
