// Char arrays holding texts longer than a few dozen characters.
char banner[130];
char message[110] = "A long greeting stored at declaration, longer than eighty characters in all, to see it whole.";

void showLocal() {
  char local[100] = "Another long text set in a function body, it also runs past the eighty character mark";
  Serial.println(local);
  Serial.println(strlen(local));
}

void setup() {
  Serial.begin(9600);
  strcpy(banner, "The quick brown fox jumps over the lazy dog; the quick brown fox jumps over the lazy dog again!");
  Serial.println(banner);
  Serial.println(strlen(banner));
  strcat(banner, " And once more.");
  Serial.println(banner);
  memset(banner, '-', 100);
  banner[100] = '\0';
  Serial.println(banner);
  Serial.println(message);
  showLocal();
  char copy[120];
  strncpy(copy, message, sizeof(copy));
  Serial.println(strcmp(copy, message) == 0 ? "copied" : "different");
}

void loop() {
}
