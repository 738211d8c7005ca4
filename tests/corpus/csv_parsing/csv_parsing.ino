// Splits comma-separated records into numbers and names.
const int MAX_FIELDS = 5;
int values[MAX_FIELDS];

int parseNumbers(String csv) {
  int count = 0;
  int start = 0;
  while (count < MAX_FIELDS) {
    int comma = csv.indexOf(',', start);
    if (comma == -1) {
      values[count++] = csv.substring(start).toInt();
      break;
    }
    values[count++] = csv.substring(start, comma).toInt();
    start = comma + 1;
  }
  return count;
}

String field(String record, int wanted) {
  int start = 0;
  for (int i = 0; i < wanted; i++) {
    start = record.indexOf(',', start) + 1;
    if (start == 0) return "";
  }
  int end = record.indexOf(',', start);
  if (end == -1) end = record.length();
  return record.substring(start, end);
}

void setup() {
  Serial.begin(9600);
  String csv = "10,20,30";
  int n = parseNumbers(csv);
  int sum = 0;
  for (int i = 0; i < n; i++) sum += values[i];
  Serial.print("fields: ");
  Serial.println(n);
  Serial.print("sum: ");
  Serial.println(sum);

  n = parseNumbers("7,-3,x,12abc, 5");
  for (int i = 0; i < n; i++) {
    Serial.print(values[i]);
    Serial.print(i < n - 1 ? " " : "\n");
  }

  String record = "kitchen,21.5,48,ok";
  Serial.println(field(record, 0));
  Serial.println(field(record, 1).toFloat() * 2);
  Serial.println(field(record, 2).toInt() + 2);
  Serial.println(field(record, 3));
  Serial.println("[" + field(record, 6) + "]");

  int commas = 0;
  for (int at = record.indexOf(','); at != -1; at = record.indexOf(',', at + 1)) commas++;
  Serial.print("commas: ");
  Serial.println(commas);
  Serial.println(record.substring(record.lastIndexOf(',') + 1));
}

void loop() {
}
