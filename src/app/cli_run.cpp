#include "app/cli_run.h"

#include "app/cli_commands.h"
#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "source/sketch_loading.h"

#include <charconv>

namespace pinwright::cli {

namespace {

bool parse_count(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && stop == end && value >= 0;
}

void print_errors(const HeadlessHost& host, std::size_t from, std::FILE* err)
{
    for (std::size_t i = from; i < host.errors.size(); ++i)
        std::fprintf(err, "%s\n%s\n", host.errors[i].message.c_str(), host.errors[i].position.c_str());
}

void print_variable(Simulator& sim, const std::string& name, std::FILE* out)
{
    const std::int64_t value = find_var(sim, name);
    const auto& registers = sim.registers;
    if (!registers.ValueFound) {
        std::fprintf(out, "%s=?\n", name.c_str());
    } else if (registers.ResultType == 6 || registers.ResultType == 8) {
        std::fprintf(out, "%s=%g\n", name.c_str(), registers.FloatResult);
    } else if (registers.ResultType == 7) {
        std::fprintf(out, "%s=%s\n", name.c_str(), registers.TextResult.c_str());
    } else {
        std::fprintf(out, "%s=%lld\n", name.c_str(), static_cast<long long>(value));
    }
}

}  // namespace

std::optional<RunOptions> parse_run_options(const std::vector<std::string>& args, std::string& problem)
{
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool has_value = i + 1 < args.size();
        if (arg == "--steps" && has_value) {
            if (!parse_count(args[++i], options.steps)) { problem = "--steps needs a whole number"; return {}; }
        } else if (arg == "--ms" && has_value) {
            if (!parse_count(args[++i], options.ms)) { problem = "--ms needs a whole number"; return {}; }
        } else if (arg == "--errors" && has_value) {
            const std::string& mode = args[++i];
            if (mode != "stop" && mode != "skip") { problem = "--errors takes stop or skip"; return {}; }
            options.skip_errors = mode == "skip";
        } else if (arg == "--print" && has_value) {
            options.prints.push_back(args[++i]);
        } else if (!arg.starts_with("--") && options.sketch.empty()) {
            options.sketch = arg;
        } else {
            problem = "unexpected argument: " + arg;
            return {};
        }
    }
    if (options.sketch.empty()) {
        problem = "run needs a sketch";
        return {};
    }
    return options;
}

int run_sketch(const RunOptions& options, std::FILE* out, std::FILE* err)
{
    HeadlessHost host;
    Simulator sim(host);
    sim.errors.ErrorsEnabled = !options.skip_errors;
    switch (LoadFile(sim, options.sketch)) {
    case LoadResult::Missing:
        std::fprintf(err, "pinwright-cli: no such sketch: %s\n", options.sketch.c_str());
        return kExitUsage;
    case LoadResult::Unreadable:
        std::fprintf(err, "Unable to Load file: %s\n", options.sketch.c_str());
        return kExitUsage;
    case LoadResult::Loaded:
        break;
    }
    if (host.errors.empty()) {
        RunBudget budget;
        budget.steps = options.steps;
        budget.micros = options.ms < 0 ? -1 : options.ms * 1000;
        run_headless(sim, budget);
    }
    std::fflush(out);
    print_errors(host, 0, err);
    for (const std::string& name : options.prints) print_variable(sim, name, out);
    return host.errors.empty() ? kExitOk : kExitSketchError;
}

}  // namespace pinwright::cli
