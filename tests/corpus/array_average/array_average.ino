// Keeps the last readings in an array, averages them with sizeof, and
// fills a character buffer one index at a time.
int samples[6] = {12, 15, 11, 18, 14, 16};
long weights[] = {1, 2, 3, 2, 1};
char tag[8];

void setup() {
  Serial.begin(9600);
  int count = sizeof(samples) / sizeof(samples[0]);
  Serial.print("count ");
  Serial.println(count);
  Serial.println(sizeof(weights) / sizeof(weights[0]));

  int total = 0;
  int i = 0;
  while (i < count) {
    total += samples[i++];
  }
  Serial.print("total ");
  Serial.println(total);
  float average = total;
  average = average / count;
  Serial.print("average ");
  Serial.println(average);

  int k = 0;
  samples[k++] += 10;
  samples[k++] -= 5;
  Serial.println(samples[0]);
  Serial.println(samples[1]);
  Serial.println(samples[2]);
  Serial.println(k);

  int slot = 2;
  samples[slot++] = 99;
  Serial.println(samples[2]);
  Serial.println(samples[3]);
  Serial.println(slot);

  int n = 0;
  char c = 'P';
  tag[n++] = c;
  tag[n++] = 'W';
  tag[n++] = 'M';
  tag[n] = 0;
  Serial.println(tag);
  Serial.println(n);

  int j = 5;
  samples[--j] *= 2;
  Serial.println(samples[4]);
  Serial.println(j);
  samples[j--]++;
  Serial.println(samples[4]);
  Serial.println(j);
}

void loop() {
}
