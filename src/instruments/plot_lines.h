#pragma once
// Serial text as plot data: a byte stream cut into complete lines, and the
// numbers of a line as named values, in the formats sketches print for
// plotting ("a:1,b:2", "1 2 3", "1,2,3", "Val = 23.50").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

// A line longer than this is handed out in pieces.
constexpr std::size_t kPlotLineLength = 4096;

// Collects bytes as they come, in reads of any size, and hands out each line
// once its CR, LF or CR LF has come; a line split over two reads is one line.
class LineAssembler {
public:
    std::vector<std::string> add(std::string_view bytes);
    const std::string& partial() const { return partial_; }
    void clear();

private:
    std::string partial_;
    bool after_cr_ = false;
};

struct PlotValue {
    std::string name;  // the label before ':', or "Value <n>" by position
    double value = 0;
};

// The numbers of a line, separated by commas, blanks or tabs; a value may carry
// a label ("temp:21.5", "temp: 21.5"). Words that are no number are passed
// over; a line without any number gives no values.
std::vector<PlotValue> parse_plot_line(std::string_view line);

// A whole decimal number, with sign, fraction and exponent; nothing else.
std::optional<double> parse_decimal(std::string_view text);

}  // namespace pinwright
