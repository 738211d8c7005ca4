// A sketch text loaded, reset and run for a bounded number of steps.

#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/simulator.h"
#include "fuzz_input.h"
#include "source/sketch_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Longer texts only slow the search; the line-length limit is tried by hand.
    if (size > 64 * 1024) return -1;
    using namespace pinwright;
    HeadlessHost host;
    Simulator sim(host);
    // The folder does not exist: the sketch has no tabs beside it.
    const LoadResult loaded = load_sketch_text(sim, "/nonexistent/Fuzz/Fuzz.ino", fuzz::input_text(data, size));
    if (loaded != LoadResult::Loaded || !host.errors.empty()) return 0;
    // setup() mostly ends within a few dozen steps, and each further pass of
    // loop() mostly repeats the last: the steps go to setup() (up to the
    // whole budget when it spins) and a few hundred of loop().
    constexpr std::int64_t kLoopSteps = 250;
    std::int64_t loop_steps = 0;
    RunBudget budget;
    budget.steps = 1000;
    budget.stop_when = [&] { return sim.blocks.LoopEntered && ++loop_steps >= kLoopSteps; };
    run_headless(sim, budget);
    return 0;
}
