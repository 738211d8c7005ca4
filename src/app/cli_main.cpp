// pinwright-cli: runs Pinwright without windows, for scripts and CI.

#include "app/cli_commands.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return pinwright::cli::run_command(args, stdout, stderr);
}
