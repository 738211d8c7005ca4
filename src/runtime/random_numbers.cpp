// random and randomSeed: a linear congruential generator whose draws are
// the high half of the state times the range.

#include "runtime/random_numbers.h"

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <chrono>

namespace pinwright {

std::uint32_t clock_seed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

std::uint32_t random_draw(RandomGenerator& generator, std::uint32_t range)
{
    generator.RandomState = generator.RandomState * 134775813u + 1u;
    const std::uint64_t product = static_cast<std::uint64_t>(generator.RandomState) * range;
    return static_cast<std::uint32_t>(product >> 32);
}

namespace {

std::uint32_t unsigned_argument(Simulator& sim, const std::string& text)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(evaluate_argument(sim, text)));
}

}  // namespace

std::int64_t builtin_random(Simulator& sim, std::string_view text)
{
    RandomGenerator& generator = sim.random_generator;
    const ArgSplit call = split_call(text);
    std::uint32_t draw = 0;
    switch (call.count) {
    case 0:
        draw = random_draw(generator, 1000);
        break;
    case 1:
        draw = random_draw(generator, unsigned_argument(sim, call.args[0]));
        break;
    case 2: {
        const std::uint32_t high = unsigned_argument(sim, call.args[1]);
        const std::uint32_t low = unsigned_argument(sim, call.args[0]);
        draw = random_draw(generator, high - low) + unsigned_argument(sim, call.args[0]);
        break;
    }
    default:
        return 0;
    }
    sim.registers.ResultType = kLongType;  // random() returns a long
    return static_cast<std::int32_t>(draw);
}

std::int64_t builtin_randomSeed(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count > 0) sim.random_generator.RandomState = unsigned_argument(sim, call.args[0]);
    return 0;
}

}  // namespace pinwright
