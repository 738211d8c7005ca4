#pragma once
// The built-ins the dispatch answers itself: words that do nothing or give a
// fixed value, continued text, the sketch's own reset, and the one answer for
// a name whose library is not simulated yet.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// Reports "Sketch Error - <name> is not yet supported"; returns 0.
std::int64_t not_yet_supported(Simulator& sim, std::string_view name);

std::int64_t builtin_nothing(Simulator& sim, std::string_view text);       // 0
std::int64_t builtin_one(Simulator& sim, std::string_view text);           // 1
std::int64_t builtin_minus_one(Simulator& sim, std::string_view text);     // -1
std::int64_t builtin_star_group(Simulator& sim, std::string_view rest);    // "*(...)" passed over
std::int64_t builtin_continued_text(Simulator& sim, std::string_view text);  // "\" ...
std::int64_t builtin_reset(Simulator& sim, std::string_view text);         // _reset()

}  // namespace pinwright
