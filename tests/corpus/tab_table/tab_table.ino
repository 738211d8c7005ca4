// A tab-separated table and bytes written straight to the port.
void setup() {
  Serial.begin(9600);
  Serial.println("n\tsquare\tcube");
  for (int n = 1; n <= 5; n++) {
    Serial.print(n);
    Serial.print('\t');
    Serial.print(n * n);
    Serial.print("\t");
    Serial.println(n * n * n);
  }
  Serial.println("say \"hi\"");
  Serial.println("path C:\\temp");
  Serial.write("OK");
  Serial.write(10);
  Serial.write(65);
  Serial.write('B');
  Serial.write('\n');
  byte packet[] = {72, 101, 108, 108, 111};
  int sent = Serial.write(packet, 5);
  Serial.println();
  Serial.println(sent);
  int w = Serial.write("abc");
  Serial.println();
  Serial.println(w);
  Serial.print("line one\nline two\n");
  Serial.println("end");
}

void loop() {
}
