/*
 * Builds a JUnit XML report from the unit test runner's results. count_rows classifies each file's
 * rows, add_testcase writes one testcase per row, and junit_report wraps them in testsuite
 * elements under a testsuites root carrying the summed counts. Every text value passes through
 * xml_text, whose check utf8_length rejects malformed, overlong, surrogate and out-of-range
 * sequences. Each TestFileResult's grid must be non-null, since every step here reads it.
 */
#include "app/cli_junit.h"

#include "engine/unit_tests.h"

#include <cstdio>

namespace pinwright::cli {

namespace {

// The replacement character U+FFFD, encoded in UTF-8, written in place of anything XML cannot
// carry.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the UTF-8 sequence starting at `at`, 0 when it is not one.
std::size_t utf8_length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned int code = 0;
    // ASCII takes one byte. Continuation bytes, 0xC0, 0xC1 and 0xF5 to 0xFF never start a valid
    // sequence, so the range checks below return 0 for them.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is invalid.
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
        // For "é", bytes 0xC3 0xA9: code starts at 0x03, then (0x03 << 6) | 0x29 gives 0xE9, which
        // is at least 0x80, so the length 2 stands.
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms, surrogates and the two non-characters XML excludes.
    const unsigned int least[] = {0, 0, 0x80, 0x800, 0x10000};
    // E.g. 0xE0 0x80 0x80 decodes to 0, below the 0x800 a three-byte form needs, so it is
    // rejected.
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF ||
        code > 0x10FFFF)
        return 0;
    return length;
}

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + xml_text(value) + "\"";
}

std::string attribute(std::string_view name, long long value)
{
    return " " + std::string(name) + "=\"" + std::to_string(value) + "\"";
}

// Three decimals: 1.23456 seconds gives "1.235".
std::string seconds_text(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

struct Counts {
    int tests = 0;
    int failures = 0;
    int errors = 0;
    int skipped = 0;
};

// Rows are numbered from 1. Rows past run_rows count as skipped whatever their verdict, and a row
// that ran counts at most once, as a failure or an error; passed rows add to tests only.
Counts count_rows(const TestFileResult& file)
{
    Counts counts;
    counts.tests = file.grid->test_count();
    for (int j = 1; j <= counts.tests; ++j) {
        if (j > file.run_rows) {
            ++counts.skipped;
            continue;
        }
        const TestVerdict verdict = file.grid->rows[static_cast<std::size_t>(j)].verdict;
        if (verdict == TestVerdict::Fail) ++counts.failures;
        if (verdict == TestVerdict::Error) ++counts.errors;
    }
    return counts;
}

std::string counts_attributes(const Counts& counts)
{
    return attribute("tests", counts.tests) + attribute("failures", counts.failures) +
           attribute("errors", counts.errors) + attribute("skipped", counts.skipped);
}

void add_testcase(std::string& xml, const TestFileResult& file, int j)
{
    const TestRow& row = file.grid->rows[static_cast<std::size_t>(j)];
    // classname and file are both the test file's path; the name joins the row number and the
    // row's command cell, as "3: " followed by the command.
    xml += "    <testcase" + attribute("classname", file.path) +
           attribute("name", std::to_string(j) + ": " + row.cells[kCommandColumn]) +
           attribute("file", file.path) + attribute("line", row.file_line) + ">\n";
    // The skipped check comes first, so a row that never ran reports skipped whatever its verdict
    // holds; a passed row gets an empty testcase.
    if (j > file.run_rows) {
        xml += "      <skipped message=\"not run: the run stopped after too many failures\"/>\n";
    } else if (row.verdict == TestVerdict::Fail) {
        xml += "      <failure" + attribute("message", row.cells[kResultColumn]) + "/>\n";
    } else if (row.verdict == TestVerdict::Error) {
        xml += "      <error" + attribute("message", row.error) + "/>\n";
    }
    xml += "    </testcase>\n";
}

}  // namespace

std::string xml_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto code = static_cast<unsigned char>(c);
        const std::size_t length = utf8_length(text, at);
        // Invalid UTF-8 skips a single byte and resumes at the next, so each bad byte costs one
        // replacement; control characters other than tab, LF and CR are replaced too.
        if (length == 0 || (code < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
            out += kReplacement;
            at += length == 0 ? 1 : length;
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        // Kept as characters inside attributes, where a raw one reads as a blank.
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        // Any other valid sequence, one to four bytes, is copied unchanged.
        default: out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

std::string junit_report(const std::vector<TestFileResult>& files)
{
    Counts total;
    std::string suites;
    // The suites are built first because the root element's attributes need the totals over all
    // files.
    for (const TestFileResult& file : files) {
        const Counts counts = count_rows(file);
        total.tests += counts.tests;
        total.failures += counts.failures;
        total.errors += counts.errors;
        total.skipped += counts.skipped;
        suites += "  <testsuite" + attribute("name", file.path) + counts_attributes(counts) +
                  attribute("time", seconds_text(file.seconds)) + ">\n";
        for (int j = 1; j <= file.grid->test_count(); ++j) add_testcase(suites, file, j);
        suites += "  </testsuite>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites" + attribute("name", "pinwright") +
           counts_attributes(total) + ">\n" + suites + "</testsuites>\n";
}

}  // namespace pinwright::cli
