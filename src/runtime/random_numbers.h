#pragma once
// The state of the sketch's random generator. It is seeded from the clock
// when the program starts and afterwards only by randomSeed; a sketch reset
// leaves it alone.

#include <cstdint>

namespace pinwright {

std::uint32_t clock_seed();

struct RandomGenerator {
    std::uint32_t RandomState = clock_seed();
};

// Steps the generator and draws a number below `range` (unsigned).
std::uint32_t random_draw(RandomGenerator& generator, std::uint32_t range);

}  // namespace pinwright
