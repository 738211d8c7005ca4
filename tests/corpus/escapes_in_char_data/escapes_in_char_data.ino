// Tab-separated records built in char buffers: the escapes in literals are
// single bytes wherever the text goes, in arrays, pointers and Strings.
const char* header = "id\tvalue\n";
char table[] = "a\tb\\c\"d";

void setup() {
  Serial.begin(9600);
  Serial.println(strlen(header));
  for (int i = 0; header[i] != 0; i++) {
    Serial.print((int)header[i]);
    Serial.print(' ');
  }
  Serial.println();
  Serial.println(*header);
  Serial.println(sizeof(table));
  for (int i = 0; table[i] != 0; i++) {
    Serial.print((int)table[i]);
    Serial.print(' ');
  }
  Serial.println();
  Serial.println(table);
  char buf[20];
  strcpy(buf, "x\ty");
  Serial.println((int)buf[1]);
  Serial.println(strlen(buf));
  strcat(buf, "\\z");
  Serial.println(buf);
  Serial.println(strlen(buf));
  int n = sprintf(buf, "%d\t%d", 1, 2);
  Serial.println(n);
  Serial.println((int)buf[1]);
  Serial.println(buf);
  snprintf(buf, 4, "\t\t\t\t\t");
  Serial.println(strlen(buf));
  strncpy(buf, "\"q\"", 5);
  Serial.println(buf);
  Serial.println((int)buf[0]);
  String s = "p\tq";
  Serial.println((int)s[1]);
  String copy = table;
  Serial.println(copy.length());
  Serial.println(copy);
  char line[12] = "tab\there";
  Serial.println(line);
  Serial.println((int)line[3]);
}
void loop() {}
