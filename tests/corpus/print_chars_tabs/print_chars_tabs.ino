// Chars, tabs and write(), lined up in columns.
const char *names[] = {"red", "green", "blue"};
int levels[] = {255, 128, 7};

void setup() {
  Serial.begin(9600);
  Serial.println("name\tlevel\tbar");
  for (int i = 0; i < 3; i++) {
    Serial.print(names[i]);
    Serial.print('\t');
    Serial.print(levels[i]);
    Serial.print('\t');
    for (int s = 0; s < levels[i] / 32; s++) Serial.write('#');
    Serial.println();
  }
  Serial.print('[');
  Serial.print('x');
  Serial.println(']');
  Serial.write("OK");
  Serial.println();
  Serial.write('A');
  Serial.write(66);
  Serial.write('\n');
  Serial.print("a\tb\tc\n");
  Serial.println("two\nlines");
}

void loop() {}
