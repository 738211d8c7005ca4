// A stimulus file scheduled against a small sketch, which then runs for a
// bounded number of steps so that the early entries run too.

#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/stimulus_schedule.h"
#include "fuzz_input_file.h"

namespace {

// Statements in a stimulus file reach these pins and variables.
constexpr char kSketch[] = R"(int count = 0;
volatile int level = 0;
void rise() { level = 1; }
void setup() {
  Serial.begin(9600);
  pinMode(2, INPUT);
  pinMode(13, OUTPUT);
  attachInterrupt(digitalPinToInterrupt(2), rise, RISING);
}
void loop() {
  count++;
  digitalWrite(13, digitalRead(2));
  if (level) { Serial.println(count); level = 0; }
}
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024) return -1;
    using namespace pinwright;
    HeadlessHost host;
    Simulator sim(host);
    const std::string path = fuzz::input_beside_sketch(sim, kSketch, data, size, "Stimulated", "stimulus.txt");
    if (path.empty()) return 0;
    if (!load_stimulus_file(sim, path)) return 0;
    RunBudget budget;
    budget.steps = 1000;
    run_headless(sim, budget);
    return 0;
}
