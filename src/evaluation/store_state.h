#pragma once
// What the stores leave behind for the variables grid, and their nesting depth.

namespace pinwright {

// A store through a pointer or a define may lead to another store; a chain
// that loops must end with a message, not exhaust the stack.
constexpr int kMaxStoreDepth = 32;

struct StoreState {
    int LastChangedRow = 0;    // the entry written last, for the variables grid
    int LastChangedIndex = 0;
    int depth = 0;             // stores in progress, one inside the other
};

}  // namespace pinwright
