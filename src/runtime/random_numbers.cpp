// random and randomSeed as the board has them: the C library's generator
// under Arduino's random(max) and random(min, max).

#include "runtime/random_numbers.h"

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

std::int32_t next_random(RandomGenerator& generator)
{
    // x = 16807 x mod (2^31 - 1) by Schrage's method, in the board's 32-bit longs.
    std::int64_t x = static_cast<std::int32_t>(generator.RandomState);
    if (x == 0) x = 123459876;
    const std::int64_t high = x / 127773;
    const std::int64_t low = x % 127773;
    x = static_cast<std::int32_t>(16807 * low - 2836 * high);
    if (x < 0) x += 0x7FFFFFFF;
    generator.RandomState = static_cast<std::uint32_t>(x);
    return static_cast<std::int32_t>(generator.RandomState % 0x80000000u);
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
    // random(max) is random() % max, 0 for max 0; random(min, max) is min
    // when max <= min, else min + random(max - min). All in 32-bit longs.
    const auto below = [&](std::int32_t range) -> std::int32_t {
        return range == 0 ? 0 : next_random(generator) % range;
    };
    std::int32_t draw = 0;
    switch (call.count) {
    case 0:
        draw = next_random(generator);
        break;
    case 1:
        draw = below(static_cast<std::int32_t>(unsigned_argument(sim, call.args[0])));
        break;
    case 2: {
        const auto low = static_cast<std::int32_t>(unsigned_argument(sim, call.args[0]));
        const auto high = static_cast<std::int32_t>(unsigned_argument(sim, call.args[1]));
        draw = low >= high ? low : low + below(static_cast<std::int32_t>(static_cast<std::uint32_t>(high) -
                                                                             static_cast<std::uint32_t>(low)));
        break;
    }
    default:
        return 0;
    }
    sim.registers.ResultType = kLongType;  // random() returns a long
    return draw;
}

std::int64_t builtin_randomSeed(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // The board ignores a seed of 0.
    if (call.count > 0)
        if (const std::uint32_t seed = unsigned_argument(sim, call.args[0]); seed != 0)
            sim.random_generator.RandomState = seed;
    return 0;
}

}  // namespace pinwright
