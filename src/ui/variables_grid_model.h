#pragma once
// What the variables grid shows, without Qt: the rows built from the variable
// table, their number format, the watch marks the user sets in column 1, the
// edit of a value cell, the search by name and the listing's value tooltip.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

enum class GridFormat { Binary, Decimal, Hex, Char };

// "Binary", "Decimal", "Hex", "Char": the menu entries and the stored setting.
std::string_view format_name(GridFormat format);
std::optional<GridFormat> format_from_name(std::string_view name);
// A click on a group header's value cell: Binary, Char, Decimal, Hex, Binary ...
GridFormat next_header_format(GridFormat format);

constexpr int kGridColumns = 5;
constexpr int kNumberColumn = 0;
constexpr int kMarkColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kQualifierColumn = 4;

// Marks of column 1.
inline constexpr std::string_view kMarkWatch = "w";
inline constexpr std::string_view kMarkHide = "hide";
inline constexpr std::string_view kMarkRest = "+";  // this element stands for the rest of its array

struct GridRow {
    bool header = false;
    // A structure variable, array of structures or object: its members follow,
    // indented, up to the next header or owner row. It has no value of its own.
    bool owner = false;
    int group = 0;  // the variable-table row of the entry (1..14, or 18 for defines); for a header, the group shown
    int index = 0;  // entry index within the group's row; 0 for a header or an owner
    std::string name;  // the entry's name in the variable table ("pts[1].y"); the owner's name on an owner row
    std::array<std::string, kGridColumns> cells;
    bool hidden = false;
};

// For an enum variable: the text of its enumeration, "Name {A,B,C};", or
// empty when its enumeration is not known.
using EnumTypeLookup = std::function<std::string(const Simulator&, int index)>;

// Optional "Name {A,B,C};" pieces of an enumeration text.
std::string enum_type_name(std::string_view enum_text);
std::vector<std::string> enum_names(std::string_view enum_text);

struct GridSearchResult {
    int row = -1;        // the matching row, -1 for none
    std::string label;   // "%s in %s"
};

class VariablesGridModel {
public:
    // Rebuilds the rows from the variable table in place: the marks stay with
    // their row numbers. A boolean outside 0..1 is clamped in the table.
    void rebuild(Simulator& sim);

    const std::vector<GridRow>& rows() const { return rows_; }
    int row_count() const { return static_cast<int>(rows_.size()); }
    // Title texts of the five columns for the current format and Watch flag.
    std::array<std::string, kGridColumns> titles() const;
    std::string_view value_title() const;

    GridFormat format() const { return format_; }
    void set_format(GridFormat format) { format_ = format; }
    bool watch() const { return watch_; }
    void set_watch(bool on) { watch_ = on; }

    const std::string& mark(int row) const;
    void set_mark(int row, std::string_view mark);
    void clear_marks() { marks_.clear(); }

    // A click (or key) in column 1 of a row. True when the grid must be rebuilt.
    bool click_mark(int row);
    // A click on the value cell of a group header steps the format; true when it did.
    bool click_header_value(int row);

    // Whether the value cell of a row can be edited.
    bool editable(int row) const;
    // Stores a typed value text into the row's variable; false when nothing was stored.
    bool store_text(Simulator& sim, int row, std::string_view text);

    // The first row from `start` (forward) or down from `start` (backward)
    // whose name contains the text; the row gets the watch mark.
    GridSearchResult find(std::string_view text, int start, bool forward, bool case_sensitive);

    void set_enum_lookup(EnumTypeLookup lookup) { enum_lookup_ = std::move(lookup); }

private:
    GridRow& next_row(bool header, int group, int index);
    void add_group(Simulator& sim, int group, int& number);
    void add_member_groups(Simulator& sim, int& number);
    void show_owners();
    int block_end(int row) const;
    void fill_value(Simulator& sim, GridRow& row);
    std::string enum_text(const Simulator& sim, int index) const;
    void apply_visibility(const Simulator& sim);
    void hide_rest_of_arrays();
    void show_rest_as_text(const Simulator& sim);

    std::vector<GridRow> rows_;
    std::size_t used_ = 0;  // rows written by the rebuild in progress
    std::vector<std::string> marks_;  // by row number
    GridFormat format_ = GridFormat::Decimal;
    bool watch_ = false;
    EnumTypeLookup enum_lookup_;
};

// The value text of an integer in a group, by the format (Decimal, Hex, Binary, Char).
std::string integer_text(Simulator& sim, int group, std::int64_t value, GridFormat format);
// The qualifier words of a flag word.
std::string qualifier_text(std::uint32_t flags);
// The toolbar's "Millis" box: milliseconds and the microseconds within them.
std::string millis_text(std::int64_t sim_micros);

// The listing's tooltip for the mouse at x over a line; nullopt leaves the tooltip as it is.
std::optional<std::string> variable_insight(const Simulator& sim, std::string_view line, int mouse_x, bool enabled);

}  // namespace pinwright::ui
