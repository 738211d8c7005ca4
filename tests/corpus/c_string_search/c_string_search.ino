// Finding characters and words in C strings with strchr, strrchr and strstr.
char record[] = "temp=21.5;hum=40;wind=7";
char path[] = "/logs/2024/day.txt";

void setup() {
  Serial.begin(9600);
  char *first = strchr(record, ';');
  char *last = strrchr(record, ';');
  Serial.println(first - record);
  Serial.println(last - record);
  Serial.println(last + 1);
  char *hum = strstr(record, "hum=");
  if (hum != NULL) {
    Serial.print("humidity ");
    Serial.println(atoi(hum + 4));
  }
  if (strstr(record, "rain") == NULL) Serial.println("no rain field");
  char *name = strrchr(path, '/');
  Serial.println(name + 1);
  char *dot = strchr(path, '.');
  *dot = 0;
  Serial.println(path);
  if (strchr("aeiou", 'e')) Serial.println("e is a vowel");
  if (!strchr("aeiou", 'x')) Serial.println("x is not");
  char *eq = strchr(record, '=');
  Serial.println(eq[1]);
}

void loop() {}
