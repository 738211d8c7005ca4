#pragma once
// The registers every evaluation and handler leaves its result kind in. The
// 64-bit integer result travels as the return value; these say what else it is.

#include <string>

namespace pinwright {

struct ValueRegisters {
    int ResultType = 0;        // type code of the last value (4 int, 6 float, 7 String, 18 define ...)
    double FloatResult = 0.0;  // the value when ResultType is 6 or 8
    std::string TextResult;    // the value when ResultType is 7, 3 or 18
    int ValueFound = 0;        // 1 when the last lookup or conversion succeeded
    int ValueFlags = 0;        // flag word of the variable found last; 16 (const) for a literal
    int DeclFlags = 0;         // qualifier bits of the declaration in progress
    int Declined = 0;          // 1 when a handler declines the text
    int CastType = 0;          // type named by a cast; 0 for none
    int StringResultFlag = 0;  // 1 after an operator built a string by concatenation
    std::string PointerText;   // "&buf[3]" when the value is a char pointer into an array
};

}  // namespace pinwright
