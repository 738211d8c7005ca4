#pragma once
// Block nesting of the running sketch.

namespace pinwright {

struct BlockRecords {
    int BlockLevel = 0;
    bool PositionSet = false;  // the statement moved the position itself
};

}  // namespace pinwright
