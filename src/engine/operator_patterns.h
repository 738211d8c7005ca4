#pragma once
// The operator patterns of the statement executor: tried in this order, each
// when it occurs anywhere in the statement. The order sets the precedence:
// a pattern tried earlier binds more loosely.

#include <array>
#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// Takes the statement (Declined = 0) with its value, or sets Declined = 1.
using OperatorHandler = std::int64_t (*)(Simulator& sim, std::string_view statement, std::string_view pattern);

struct OperatorPattern {
    std::string_view pattern;
    OperatorHandler handler;
};

// The 41 patterns of the language's own table, and "%=", which it lacks:
// without it "x %= 3" would reach the plain assignment.
constexpr int kOperatorPatternCount = 42;
extern const std::array<OperatorPattern, kOperatorPatternCount> OperatorPatterns;

struct PatternPlan;
// The patterns a statement holds, in table order: a pure function of its text.
PatternPlan plan_patterns(std::string_view statement);

// Offers the statement to the patterns in order; Declined stays 1 when none took it.
std::int64_t apply_operator_patterns(Simulator& sim, std::string_view statement);

}  // namespace pinwright
