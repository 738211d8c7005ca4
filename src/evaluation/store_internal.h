#pragma once
// Pieces the store procedures share among themselves.

#include "engine/simulator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace pinwright {

// The kind of the value being stored. Evaluating an index or a pointer on the
// way to the entry overwrites the registers, so the store carries its own copy.
struct ValueKind {
    int ResultType = 0;
    double FloatResult = 0.0;
    std::string TextResult;
};

inline ValueKind save_value_kind(const Simulator& sim)
{
    return {sim.registers.ResultType, sim.registers.FloatResult, sim.registers.TextResult};
}

inline void restore_value_kind(Simulator& sim, const ValueKind& kind)
{
    sim.registers.ResultType = kind.ResultType;
    sim.registers.FloatResult = kind.FloatResult;
    sim.registers.TextResult = kind.TextResult;
}

// Double to 64-bit without undefined behaviour: out-of-range values saturate, NaN gives 0.
inline std::int64_t saturate_to_int64(double x)
{
    if (std::isnan(x)) return 0;
    constexpr double two_63 = 9223372036854775808.0;
    if (x >= two_63) return std::numeric_limits<std::int64_t>::max();
    if (x < -two_63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

inline std::int64_t truncate_toward_zero(double x)
{
    return saturate_to_int64(std::trunc(x));
}

// The value as its producer meant it: a float truncated, a define's text read
// as a number; any other value is mirrored into FloatResult for later float reads.
std::int64_t adjust_to_value_kind(Simulator& sim, std::int64_t value);

// The integer store at a found entry, with range check, trace and LastChanged*.
void store_at_entry(Simulator& sim, int row, int index, std::int64_t value);

// Remembers the entry for the variables grid and shows and traces the text.
void record_store(Simulator& sim, int row, int index, const std::string& text);

// s[i] = c of a String: its character i changes, or nothing past its end, as
// on the board. False when the reference is no element of a String.
bool store_string_element(Simulator& sim, const std::string& reference, std::int64_t value);

// "%s => %g" of a name and a double.
std::string float_trace_text(const std::string& name, double x);

}  // namespace pinwright
