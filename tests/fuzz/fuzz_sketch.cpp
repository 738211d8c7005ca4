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
    RunBudget budget;
    budget.steps = 1000;
    run_headless(sim, budget);
    return 0;
}
