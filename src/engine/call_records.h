#pragma once
// Calls of sketch functions in progress. A call suspends the caller's
// statement: the call text is remembered at the caller's level, and when the
// function returns its value is kept beside that text until the caller's line
// is executed again with the value in place of the call.

#include "declarations/variable_index.h"
#include "engine/block_records.h"
#include "evaluation/expression_cache.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pinwright {

constexpr int kMaxPendingCalls = 40;  // per level; records 1..40 plus one spare

struct PendingCall {
    std::string call_text;       // as executed, up to and including its ")"
    std::string converted_text;  // the same with pooled literals written out again
    std::int64_t value = 0;
    double float_value = 0.0;
    std::string text_value;
    int result_type = 0;
    bool value_ready = false;
};

struct PendingCallLevel {
    int count = 0;
    std::vector<PendingCall> records;  // records[k - 1] is record k, k = 1..count

    PendingCall& latest() { return records[count - 1]; }
    void clear() { count = 0; records.clear(); }
};

// An argument that the callee's parameter stands for by reference (an array,
// a reference parameter): copied back when the function returns. The
// caller's entries are found when the call is entered, while the callee
// cannot see them by name yet.
struct WriteBack {
    RowHit local;   // the parameter (or element) inside the function
    RowHit target;  // the caller's variable (or element)
};

// What binding reads from one parameter's text.
struct ParameterFacts {
    std::string declaration;  // without its default value
    std::string name;
    bool pointer = false;    // the declaration has "*" or ends in "]"
    bool reference = false;  // the declaration has "&"
    // The same read from the text as written, default value and all, as
    // the arguments are read.
    bool pointer_as_written = false;
    bool reference_as_written = false;
    bool const_char_pointer = false;  // const, char and "*" all in it
    // A plain numeric parameter ("int n", "const unsigned long t"): the row
    // it declares into and the unsigned and const bits; row 0 for others.
    int plain_row = 0;
    std::uint32_t plain_flags = 0;
    // The row and bits of the entry made when the declaration keeps an
    // older entry of the name (16 levels apart).
    int spare_row = 0;
    std::uint32_t spare_flags = 0;
};

// What a function's header declares, which depends on the header's text
// alone: kept per text, so that a function called again is not read again.
struct DeclaredHeader {
    std::vector<std::string> params;  // "int a", "char *s", "int b = 5" ...
    std::vector<ParameterFacts> facts;  // one per parameter
    int return_type = 0;              // type code of the declared result; 0 for void or unknown
};

struct CallRecords {
    CallRecords() { clear(); }

    std::array<PendingCallLevel, kLevelCount> PendingCalls;
    std::array<bool, kLevelCount> CallMark{};            // an ordinary call is active from this level
    std::array<std::string, kLevelCount> MethodContext;  // display text of the call entered at a level
    std::array<std::string, kLevelCount> Receiver;       // the object whose method was entered at a level
    std::array<int, kLevelCount> SavedBlockKind{};       // the caller level's records during the call
    std::array<int, kLevelCount> SavedBlockStartLine{};
    std::array<int, kLevelCount> ReturnType{};           // type code of the function running at a level
    std::array<std::vector<WriteBack>, kLevelCount> WriteBacks;  // by the callee's level
    std::array<int, kLevelCount> CallerFunctionLevel{};  // by the callee's level: the function level to go back to
    std::array<int, kLevelCount> HeaderLine{};  // by the callee's level: the line of the "{" of the function's body

    std::vector<std::string> CallArgs;  // argument texts of the call being entered

    bool ConstructorCall = false;  // the next call is a queued constructor call
    bool EnteredInStep = false;    // a function was entered by the statement of this step
    bool ReturningValue = false;   // a return with a value is closing the function
    std::string FunctionBoxText;   // the toolbar's function box
    std::string CompletedLine;     // the caller's line as last completed with returned values
    TextMemo<std::shared_ptr<const DeclaredHeader>> declared_headers;  // by the header's text
    TextMemo<std::string> return_values;  // the value's text of a return statement, by the statement's text
    // Off only in tests that hold the direct binding of plain numeric
    // parameters against their declaration.
    bool direct_binding_enabled = true;

    void clear();
};

inline void CallRecords::clear()
{
    for (auto& level : PendingCalls) level.clear();
    CallMark.fill(false);
    for (auto& text : MethodContext) text.clear();
    for (auto& object : Receiver) object.clear();
    SavedBlockKind.fill(0);
    SavedBlockStartLine.fill(0);
    ReturnType.fill(0);
    for (auto& list : WriteBacks) list.clear();
    CallerFunctionLevel.fill(0);
    HeaderLine.fill(-1);
    CallArgs.clear();
    ConstructorCall = false;
    EnteredInStep = false;
    ReturningValue = false;
    FunctionBoxText.clear();
    CompletedLine.clear();
    declared_headers.clear();
    return_values.clear();
}

}  // namespace pinwright
