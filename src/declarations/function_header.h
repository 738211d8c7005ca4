#pragma once
// How the scan at reset tells a function header from a global line.

#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// One scanned line as the header test leaves it.
struct HeaderTest {
    std::string line;        // the line as read
    std::string joined;      // the line with any lines the test appended
    std::string text;        // the working text: qualifiers and return type removed
    std::string qualified;   // the line with a leading "static" and "inline" removed
    bool header = false;     // a function header (definition or prototype)
    bool end_scan = false;   // a line starting with "(": the scan ends here
    int last_line = 0;       // the last line the test took (the line itself, or the next one)
};

// Reads line `index` of `tab` for the scan: prefix removed, tabs expanded, comments stripped.
std::string scan_line(Simulator& sim, int tab, int index);

// Classifies line `index` of `tab`, read already as `line` (not empty).
HeaderTest test_function_header(Simulator& sim, int tab, int index, const std::string& line);

// A call or prototype with arguments, such as "foo(1, 2);": the scan passes over it.
bool is_call_with_arguments(std::string_view text);

// The function's name and parameter count from the header's working text.
struct HeaderParts {
    std::string name;
    int parameter_count = 0;
};
HeaderParts header_parts(std::string_view text);

// Whether the text in front of the parameter list names a return type or a class.
bool has_prefix(std::string_view line);

}  // namespace pinwright
