// A short chain of nodes linked by pointers, ended by NULL or nullptr.
struct Node {
  int value;
  Node *next;
};

Node third = {30, nullptr};
Node second = {20, &third};
Node first = {10, &second};
int *missing = nullptr;
const char *label = NULL;

int chainTotal(Node *start) {
  int total = 0;
  for (Node *cur = start; cur != NULL; cur = cur->next) total += cur->value;
  return total;
}

void setup() {
  Serial.begin(9600);
  Serial.println(first.next->value);
  Serial.println(first.next->next->value);
  if (third.next == nullptr) Serial.println("third ends the chain");
  if (missing == nullptr) Serial.println("missing is null");
  if (!label) Serial.println("no label");
  label = "named";
  if (label != NULL) Serial.println(label);
  Serial.println(chainTotal(&first));
  Serial.println(chainTotal(&second));
  Node *cur = &first;
  int count = 0;
  while (cur != nullptr) {
    count++;
    cur = cur->next;
  }
  Serial.println(count);
  Node *walker = &first;
  walker->next->next->value = 33;
  Serial.println(third.value);
}

void loop() {
}
