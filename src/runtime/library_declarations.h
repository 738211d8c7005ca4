#pragma once
// Declarations of the network and card libraries' objects, by type word.

#include <string_view>

namespace pinwright {

class Simulator;

// Declares the object when `word` is one of these libraries' type words;
// false for any other word. `rest` is the text after the word.
bool declare_network_or_card_object(Simulator& sim, std::string_view word, std::string_view rest);

}  // namespace pinwright
