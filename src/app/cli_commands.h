#pragma once
// The headless runner's commands, apart from main() so tests can call them.

#include <cstdio>
#include <string>
#include <vector>

namespace pinwright::cli {

constexpr int kExitOk = 0;
constexpr int kExitSketchError = 1;
constexpr int kExitUsage = 2;

int run_command(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace pinwright::cli
