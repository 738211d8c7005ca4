// Looks for devices on the I2C bus and reads a temperature sensor that may
// or may not be there.
#include <Wire.h>

const byte SENSOR_ADDRESS = 0x48;

void setup() {
  Serial.begin(9600);
  Wire.begin();
  Serial.println("I2C Scanner");
  Serial.print("SDA idles at ");
  Serial.println(digitalRead(A4));
  int found = 0;
  for (byte address = 1; address < 127; address++) {
    Wire.beginTransmission(address);
    byte error = Wire.endTransmission();
    if (error == 0) {
      Serial.print("I2C device found at address 0x");
      if (address < 16) Serial.print("0");
      Serial.println(address, HEX);
      found++;
    }
  }
  if (found == 0) {
    Serial.println("No I2C devices found");
  } else {
    Serial.println("done");
  }

  Wire.beginTransmission(SENSOR_ADDRESS);
  Wire.write(0x00);
  bool present = Wire.endTransmission() == 0;
  Serial.print("sensor present: ");
  Serial.println(present ? "yes" : "no");
  byte count = Wire.requestFrom(SENSOR_ADDRESS, (byte)2);
  Serial.print("bytes received: ");
  Serial.println(count);
  Serial.print("available: ");
  Serial.println(Wire.available());
  int msb = Wire.read();
  Serial.print("read without data: ");
  Serial.println(msb);
  Wire.beginTransmission(SENSOR_ADDRESS);
  int sent = Wire.write("cfg");
  Wire.endTransmission();
  Serial.print("bytes queued: ");
  Serial.println(sent);
}

void loop() {
}
