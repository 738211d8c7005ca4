#pragma once
// The elements of an array declaration: its initialiser taken apart, and the
// element entries created from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

struct ArrayInitialiser {
    bool present = false;               // "= ..." or "{ ... }" was written
    std::vector<std::string> elements;  // top-level elements of the brace list
    bool nested = false;                // the elements are brace lists themselves (rows)
    std::optional<std::string> text_literal;  // a single string literal: its characters
    bool quoted = false;                // that literal still stands in quotes (it was not pooled)

    // The elements are string literals (rows of a two-dimensional char array).
    bool holds_strings() const;
};

// The initialiser of a pooled array declarator such as "a[3] = {1, 2, 3}".
ArrayInitialiser read_initialiser(const Simulator& sim, std::string_view declarator);

// The value of one initialiser element in every form an entry may keep.
struct ElementValue {
    std::int64_t value = 0;
    double float_value = 0.0;
    std::string text;
};

// A missing or empty element is 0.
ElementValue element_value(Simulator& sim, const std::string& text);

// One entry at the row's end with its value, range-checked when `checked`;
// false when the row is full (reported). The flags are passed in because
// evaluating a value (an unsigned literal) may add bits to DeclFlags.
bool append_element(Simulator& sim, int row, const std::string& name, const ElementValue& element, int flags,
                    bool checked);

struct ArrayExtent {
    std::string name;
    std::int64_t size1 = 0;
    std::int64_t size2 = 0;  // 0 for one dimension
};

// Whether the row has room for every element; reports when it has not.
bool fits_in_row(Simulator& sim, int row, const ArrayExtent& extent);

// Elements without an initialiser, each declared with the declaration's qualifiers.
void declare_elements(Simulator& sim, const ArrayExtent& extent, int row);

// Elements appended directly with the values of the initialiser; missing ones hold 0.
void append_initialised_elements(Simulator& sim, const ArrayExtent& extent, int row,
                                 const ArrayInitialiser& init);

// A char array from a string literal: one element per character, then zeros
// up to the declared size (one terminating zero when the size is left open).
void declare_char_text(Simulator& sim, const std::string& name, std::int64_t declared_size, int row,
                       const std::string& text, bool quoted);

// The first `rows` rows of a nested two-dimensional brace list laid out flat,
// each row padded to `row_length` elements; a flat list stays as it is.
std::vector<std::string> flatten_init_rows(const ArrayInitialiser& init, std::int64_t rows,
                                           std::int64_t row_length);

}  // namespace pinwright
