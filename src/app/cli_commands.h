#pragma once
// The headless runner's commands, apart from main() so tests can call them.

#include <cstdio>
#include <string>
#include <vector>

namespace pinwright {
class HeadlessHost;
struct ErrorDialogContent;
}  // namespace pinwright

namespace pinwright::cli {

constexpr int kExitOk = 0;
constexpr int kExitSketchError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;  // standard output, the trace or the picture could not be written

// An error as the error dialog shows it: the message, then the position line.
void print_error(const ErrorDialogContent& error, std::FILE* err);
// Every error, then every message box's text.
void print_errors(const HeadlessHost& host, std::FILE* err);

int run_command(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace pinwright::cli
