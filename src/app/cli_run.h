#pragma once
// "pinwright-cli run": loads a sketch and runs it headless within a budget.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace pinwright::cli {

struct RunOptions {
    std::string sketch;
    long long steps = 1000000;
    long long ms = -1;              // simulated milliseconds; -1 for no limit
    bool skip_errors = false;       // "--errors skip": later errors are ignored
    std::vector<std::string> prints;  // variables printed after the run
};

// The options after "run"; nullopt with a message in `problem` on a usage error.
std::optional<RunOptions> parse_run_options(const std::vector<std::string>& args, std::string& problem);

int run_sketch(const RunOptions& options, std::FILE* out, std::FILE* err);

}  // namespace pinwright::cli
