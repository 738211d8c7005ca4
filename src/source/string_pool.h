#pragma once
// String and character literals lifted out of a statement for one step, so
// that no scan is confused by quotes, brackets or ";" inside them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kPoolSlots = 1001;  // of each kind, per step

struct StringPool {
    std::vector<std::string> strings;  // grows on demand up to kPoolSlots
    std::vector<std::string> chars;
    int StringCount = 0;  // next free string slot
    int CharCount = 0;    // next free character slot

    void clear_counts() { StringCount = 0; CharCount = 0; }
};

// "static_cast<int>(x)" written as the cast it is, "(int)(x)".
std::string plain_casts(std::string text);

// Replaces literals by "zzzstr[N]" / "zzzchar[N]" and stores their text.
std::string pool_literals(Simulator& sim, std::string_view text);

// Puts the pooled literals back where placeholders stand: strings, and
// characters too when `chars` is set; `quoted` wraps each in its quotes.
std::string restore_literals(const Simulator& sim, std::string text, bool chars, bool quoted);

// The single entry for executing sketch text: pools literals, then executes.
std::int64_t execute_pooled(Simulator& sim, std::string_view text);

}  // namespace pinwright
