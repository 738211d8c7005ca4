// Intel HEX records: writing the EEPROM's cells and reading them back.

#include "runtime/intel_hex.h"

#include "evaluation/literals.h"
#include "runtime/eeprom.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

// Sixteen data bytes per record, so each full data line carries 32 hex digits after its
// nine-character header of colon, count, address and type.
constexpr int kBytesPerRecord = 16;
constexpr int kDataRecord = 0x00;
constexpr int kEndRecord = 0x01;
constexpr int kSegmentAddressRecord = 0x02;
constexpr int kLinearAddressRecord = 0x04;
// Types 0x00 to 0x05 are the six the format defines; record_bytes reports any higher type as
// unknown.
constexpr int kLastRecordType = 0x05;
// The end-of-file record: no data, address 0, type 01, checksum FF.
constexpr std::string_view kEndLine = ":00000001FF";

// Two's complement of the low byte of the bytes' sum.
std::uint8_t checksum_of(const std::vector<std::uint8_t>& bytes)
{
    // Example: bytes 02 00 00 04 00 01 sum to 7, and the negated low byte gives F9; the unsigned
    // sum may grow past a byte but only its low byte is kept.
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes) sum += byte;
    return static_cast<std::uint8_t>(-sum);
}

std::string hex_byte(unsigned value)
{
    char text[3];
    // %.2x pads to two lowercase digits, and the mask keeps only the low byte, so the output
    // always fits the three-char buffer.
    std::snprintf(text, sizeof text, "%.2x", value & 0xFFu);
    return text;
}

std::string record_line(int type, unsigned address, const std::vector<std::uint8_t>& data)
{
    // Header order is count, address high, address low, type; the count is cut to one byte, and
    // write_intel_hex passes at most 16 data bytes.
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                                       static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(type)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::string line = ":";
    for (const std::uint8_t byte : bytes) line += hex_byte(byte);
    // The checksum covers header and data, not the colon.
    return line + hex_byte(checksum_of(bytes)) + "\n";
}

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

// The record's bytes (count, address, type, data, checksum) from the hex
// digits after the colon; an empty text in `problem` when they are sound.
std::vector<std::uint8_t> record_bytes(std::string_view line, std::string& problem)
{
    std::vector<std::uint8_t> bytes;
    if (line.empty() || line.front() != ':') {
        problem = "a record starts with ':'";
        return bytes;
    }
    const std::string_view digits = line.substr(1);
    if (digits.size() % 2 != 0) {
        problem = "an odd number of hex digits";
        return bytes;
    }
    for (std::size_t k = 0; k < digits.size(); k += 2) {
        const int high = hex_digit(digits[k]);
        const int low = hex_digit(digits[k + 1]);
        if (high < 0 || low < 0) {
            problem = "not a hex digit: '" + std::string(1, high < 0 ? digits[k] : digits[k + 1]) + "'";
            return bytes;
        }
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    // Five bytes is the least a record holds: count, two address bytes, type and checksum, as in
    // the end record.
    if (bytes.size() < 5) {
        problem = "too short for a record";
    } else if (bytes.size() != bytes[0] + 5u) {
        problem = "the byte count says " + std::to_string(bytes[0]) + " data bytes, the record holds " +
                  std::to_string(bytes.size() - 5);
    } else if (bytes[3] > kLastRecordType) {
        problem = "unknown record type " + hex_byte(bytes[3]);
    } else {
        const std::uint8_t found = bytes.back();
        // The checksum is dropped before recomputing, so on success the caller gets count,
        // address, type and data; after a problem the bytes are partial and the caller discards
        // them.
        bytes.pop_back();
        const std::uint8_t expected = checksum_of(bytes);
        if (found != expected) problem = "bad checksum " + hex_byte(found) + " (should be " + hex_byte(expected) + ")";
    }
    return bytes;
}

}  // namespace

std::string write_intel_hex(const std::vector<std::uint8_t>& cells)
{
    std::string text;
    unsigned upper = 0;  // the address bits above 16, set by an extended linear address record
    for (std::size_t first = 0; first < cells.size(); first += kBytesPerRecord) {
        // An extended linear address record appears only when a record starts in a new 64 KiB
        // block; with fewer than 65536 cells none is written, since upper starts at 0.
        if ((first >> 16) != upper) {
            upper = static_cast<unsigned>(first >> 16);
            text += record_line(kLinearAddressRecord, 0,
                                {static_cast<std::uint8_t>(upper >> 8), static_cast<std::uint8_t>(upper)});
        }
        const std::size_t last = std::min(first + kBytesPerRecord, cells.size());
        // The record carries only the low 16 address bits; the upper bits come from the last
        // extended linear address record.
        text += record_line(kDataRecord, static_cast<unsigned>(first & 0xFFFF),
                            std::vector<std::uint8_t>(cells.begin() + static_cast<std::ptrdiff_t>(first),
                                                      cells.begin() + static_cast<std::ptrdiff_t>(last)));
    }
    // Empty cells still give a text holding just the end record.
    return text + std::string(kEndLine) + "\n";
}

HexReadResult read_intel_hex(std::string_view text)
{
    HexReadResult result;
    std::int64_t base = 0;
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // With npos as length substr takes the rest, so a last line without a newline is still
        // read.
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank lines are counted too, so error and record line numbers match the text's own
        // lines.
        ++line_number;
        if (line.empty()) continue;
        std::string problem;
        const std::vector<std::uint8_t> bytes = record_bytes(line, problem);
        if (!problem.empty()) {
            // Records read so far are dropped: a malformed line yields no records at all.
            result.records.clear();
            result.error_line = line_number;
            result.error = problem;
            return result;
        }
        const int type = bytes[3];
        const std::vector<std::uint8_t> data(bytes.begin() + 4, bytes.end());
        // Lines after the end record are neither read nor checked; a text with no end record is
        // read to its end without error.
        if (type == kEndRecord) break;
        if (type == kDataRecord) {
            // Example: after a linear address record of 0001, base is 0x10000, and a data record
            // at 0x0020 lands at 0x10020.
            result.records.push_back({base + bytes[1] * 256 + bytes[2], data, line_number});
        } else if ((type == kSegmentAddressRecord || type == kLinearAddressRecord) && data.size() == 2) {
            const std::int64_t value = data[0] * 256 + data[1];
            // Segment example: value 0x1000 shifted by 4 gives 0x10000, the same base as linear
            // value 0x0001. Address records whose data is not two bytes are skipped without error.
            base = type == kLinearAddressRecord ? value << 16 : value << 4;
        }
        // Start address records say where a program begins: nothing for the cells.
    }
    return result;
}

bool load_intel_hex(EepromMemory& memory, std::string_view text, std::string& problem)
{
    const HexReadResult hex = read_intel_hex(text);
    if (!hex.ok()) {
        problem = "line " + std::to_string(hex.error_line) + ": " + hex.error;
        return false;
    }
    // Every record is checked before the first is stored.
    for (const HexDataRecord& record : hex.records) {
        // The whole span, address plus length, must lie in the memory.
        if (!memory.contains(record.address, static_cast<std::int64_t>(record.bytes.size()))) {
            problem = "line " + std::to_string(record.line) + ": the record at address " +
                      std::to_string(record.address) + " lies outside the EEPROM's " + std::to_string(memory.size()) +
                      " bytes";
            return false;
        }
    }
    // Reached only when every record fits, so a failure leaves the memory unchanged; later records
    // overwrite earlier ones at the same addresses.
    for (const HexDataRecord& record : hex.records) memory.write_bytes(static_cast<int>(record.address), record.bytes);
    return true;
}

}  // namespace pinwright
