#pragma once
// Pieces the declaration procedures share among themselves.

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// The first type word the text starts with as a word of its own (the next
// character is not part of a longer name), or -1.
int leading_type_code(std::string_view text);

// The variable row a type word declares into, 0 for words that are no plain
// variable type. `unsigned_bit` tells whether the word implies unsigned.
struct RowOfType {
    int row = 0;
    bool unsigned_bit = false;
};
RowOfType row_of_type(int code);

// The text with every whole word `word` taken out; the parts around it are
// joined by a space and the result trimmed.
std::string remove_word(std::string_view text, std::string_view word);

// Whether `word` stands in the text as a word of its own; its 0-based start, or npos.
std::size_t find_word(std::string_view text, std::string_view word);

// Every whole-word occurrence of `word` in `text` replaced by `by`.
std::string replace_word(std::string_view text, std::string_view word, std::string_view by);

// The text before the first ";" outside quotes and brackets, trimmed.
std::string before_statement_end(std::string_view text);

// The pieces between top-level commas, each trimmed.
std::vector<std::string> top_level_pieces(std::string_view text);

// The statements between top-level ";", each trimmed; empty ones left out.
std::vector<std::string> top_level_statements(std::string_view text);

// Level bits of the current block level, as entries carry them.
int current_level_bits(const Simulator& sim);

// The qualifier and storage words: unsigned, signed, static, volatile, const,
// PROGMEM, local.
bool is_qualifier_word(int code);
// Takes the word's bit and dispatches the text without the word again; the
// dispatcher's answer (false: the rest was understood by no one).
bool declare_qualified(Simulator& sim, int code, std::string_view text, std::string_view rest);

// Declarations of the compound types (structures, unions, enumerations,
// typedefs, classes) and of library objects. False: nothing was declared.
bool hand_over_type_declaration(Simulator& sim, int code, std::string_view rest);
bool hand_over_named_type_declaration(Simulator& sim, std::string_view text);

}  // namespace pinwright
