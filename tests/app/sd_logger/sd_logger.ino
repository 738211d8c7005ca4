// A data logger: reads how many samples to take from config.txt on the
// card, and appends each sample to logs/data.csv.
#include <SPI.h>
#include <SD.h>

void setup() {
  Serial.begin(9600);
  if (!SD.begin(4)) {
    Serial.println("Card failed");
    return;
  }
  int count = 2;
  File config = SD.open("config.txt");
  if (config) {
    count = 0;
    int c;
    while ((c = config.read()) != -1) {
      if (c >= '0' && c <= '9') count = count * 10 + (c - '0');
    }
    config.close();
  }
  if (!SD.exists("logs")) SD.mkdir("logs");
  for (int i = 0; i < count; i++) {
    File dataFile = SD.open("/logs/data.csv", FILE_WRITE);
    dataFile.print(i);
    dataFile.print(",");
    dataFile.println(analogRead(A0));
    dataFile.close();
  }
  Serial.print("logged ");
  Serial.println(count);
}

void loop() {
}
