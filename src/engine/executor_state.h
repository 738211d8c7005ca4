#pragma once
// What the statement executor keeps between its invocations within a step.

#include <string>

namespace pinwright {

constexpr int kMaxExecPerStep = 80;    // executor invocations allowed in one step
constexpr int kMaxLookupDepth = 64;    // defines and pointers followed inside one lookup

struct ExecutorState {
    int ExecCount = 0;              // invocations since the step began; run control clears it
    bool StatementAborted = false;  // no further recogniser may try the statement
    bool SetupPhase = false;        // from the start of setup() until it ends
    int RestartLine = 0;            // the line of an explicit setup( call
    int LookupDepth = 0;            // name lookups in progress, one inside the other
    std::string MacroArgument;      // first argument of the last function-like macro used
};

}  // namespace pinwright
