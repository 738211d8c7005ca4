// A rolling average kept in a class with an array member, and a local
// object that tracks the range of the readings.

class RollingAverage {
  public:
    RollingAverage() {
      clear();
    }
    void clear() {
      for (int i = 0; i < 4; i++) {
        samples[i] = 0;
      }
      next = 0;
      filled = 0;
    }
    void add(int v) {
      samples[next] = v;
      next = (next + 1) % 4;
      if (filled < 4) {
        filled++;
      }
    }
    int average() {
      if (filled == 0) {
        return 0;
      }
      long sum = 0;
      for (int i = 0; i < filled; i++) {
        sum += samples[i];
      }
      return sum / filled;
    }
  private:
    int samples[4];
    int next;
    int filled;
};

class Range {
  public:
    Range(int first) {
      lo = first;
      hi = first;
    }
    void see(int v) {
      if (v < lo) {
        lo = v;
      }
      if (v > hi) {
        hi = v;
      }
    }
    int spread() { return hi - lo; }
    int lo;
    int hi;
};

RollingAverage avg;
int data[10] = {10, 20, 30, 40, 50, 5, 5, 5, 5, 100};

void setup() {
  Serial.begin(9600);
  for (int i = 0; i < 10; i++) {
    avg.add(data[i]);
    Serial.print(data[i]);
    Serial.print(" -> ");
    Serial.println(avg.average());
  }
  Range range(data[0]);
  for (int i = 1; i < 10; i++) {
    range.see(data[i]);
  }
  Serial.print("low ");
  Serial.print(range.lo);
  Serial.print(" high ");
  Serial.print(range.hi);
  Serial.print(" spread ");
  Serial.println(range.spread());
  avg.clear();
  Serial.println(avg.average());
}

void loop() {
}
