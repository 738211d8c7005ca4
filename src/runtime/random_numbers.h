#pragma once
// The sketch's random generator: the board's C library generator (the
// "minimal standard" multiplicative one), started afresh at every reset as
// the board starts it, so a sketch draws the board's numbers.

#include <cstdint>

namespace pinwright {

struct RandomGenerator {
    std::uint32_t RandomState = 1;  // the library's starting state
};

// The next number of the library's random(): 0 to 2^31 - 1.
std::int32_t next_random(RandomGenerator& generator);

}  // namespace pinwright
