// A stimulus file scheduled against a small sketch, which then runs for a
// bounded number of steps so that the early entries run too.

#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/simulator.h"
#include "engine/stimulus_schedule.h"
#include "fuzz_input.h"
#include "source/sketch_loading.h"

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
    // The sketch comes from memory; the reader takes the file beside it.
    static const std::filesystem::path folder = fuzz::process_folder("Stimulated");
    fuzz::write_input_file(folder / "stimulus.txt", fuzz::input_text(data, size));
    if (load_sketch_text(sim, (folder / "Stimulated.ino").string(), kSketch) != LoadResult::Loaded) return 0;
    if (!load_stimulus_file(sim, "stimulus.txt")) return 0;
    RunBudget budget;
    budget.steps = 1000;
    run_headless(sim, budget);
    return 0;
}
