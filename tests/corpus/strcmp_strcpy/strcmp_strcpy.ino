// Copying, joining and comparing C strings.
char name[12] = "Arduino";
char buffer[32];

void setup() {
  Serial.begin(9600);
  Serial.println(name);
  strcpy(name, "Hi");
  Serial.println(name);
  Serial.println(strlen(name));
  strcpy(buffer, "Hello");
  strcat(buffer, ", ");
  strcat(buffer, "world");
  Serial.println(buffer);
  Serial.println(strcmp("apple", "apple"));
  Serial.println(strcmp("apple", "banana") < 0 ? "before" : "after");
  Serial.println(strcmp("pear", "peach") > 0 ? "after" : "before");
  if (strcmp(name, "Hi") == 0) Serial.println("name is Hi");
  Serial.println(strncmp("status:ok", "status:fail", 7) == 0);
  char part[6];
  strncpy(part, buffer, 5);
  part[5] = '\0';
  Serial.println(part);
  if (strchr(buffer, 'w') != NULL) Serial.println("has a w");
}

void loop() {}
