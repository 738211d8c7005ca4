/*
 * Converts between codes and words, by index one way and by linear search the other. The asserts
 * pin fixed positions, so reordering the array stops compilation.
 */
#include "declarations/type_keywords.h"

namespace pinwright {

static_assert(TypeKeywords[18] == "const" && TypeKeywords[68] == "FORCE_INLINE");
static_assert(TypeKeywords[kFirstDirectiveCode] == "include" && TypeKeywords[79] == "undef");

std::string_view type_word(int code)
{
    if (code < 0 || code >= kTypeKeywordCount) return {};
    return TypeKeywords[static_cast<std::size_t>(code)];
}

int type_code(std::string_view word)
{
    for (int code = 0; code < kTypeKeywordCount; ++code)
        if (TypeKeywords[static_cast<std::size_t>(code)] == word) return code;
    return -1;
}

}  // namespace pinwright
