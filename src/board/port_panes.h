#pragma once
// The five output panes of the Input / Output window: what each shows, the
// characters waiting in its input box, and whether a sketch object holds it.
// Whether the window itself is shown is kept here too.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kPortPanes = 5;
// A pane keeps the last lines only, each cut at a length, so that a sketch
// printing without end runs in flat memory.
constexpr std::size_t kPaneLineCapacity = 4096;
constexpr std::size_t kPaneLineLength = 16384;

// The characters waiting in an input box. Reading moves the start instead of
// erasing the front, and the count of waiting characters is kept as they are
// read, so a long text costs the same per character read as a short one.
class InputBox {
public:
    InputBox() = default;
    InputBox(std::string text) : text_(std::move(text)) {}
    InputBox(const char* text) : text_(text) {}
    InputBox& operator=(std::string text);
    InputBox& operator=(const char* text) { return *this = std::string(text); }

    std::string_view view() const { return std::string_view(text_).substr(start_); }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return start_ >= text_.size(); }
    std::size_t size() const { return text_.size() - start_; }
    void clear() { *this = std::string(); }

    // The characters waiting, as `count` gives them for the whole text; counted
    // once, then kept up to date by take_character.
    std::int64_t characters(std::int64_t (*count)(std::string_view)) const;
    // Takes one character, `bytes` long, from the front.
    void take_character(std::size_t bytes);

    friend bool operator==(const InputBox& box, std::string_view text) { return box.view() == text; }

private:
    std::string text_;
    std::size_t start_ = 0;
    mutable std::int64_t characters_ = -1;  // -1: not counted yet
};

struct PortPane {
    std::string caption;             // "Port1".."Port5" until an object claims the pane
    bool shown = false;
    std::vector<std::string> lines;  // output appends to the last line
    int selected_line = -1;          // the list scrolls to this line
    InputBox input;                  // the "In<<" box: characters the sketch reads next
    bool input_shown = true;
    bool PaneUsed = false;           // handed out by open_port_pane
    bool black_on_white = true;      // list colours; other libraries may recolour it
    std::size_t dropped_lines = 0;   // lines let go from the top since the list was emptied
};

struct PortPanes {
    PortPanes();

    std::array<PortPane, kPortPanes> pane;
    int NextFreePane = 0;            // the pane open_port_pane hands out next
    bool io_window_shown = false;    // the Input / Output window is shown
    bool AutoOpen = true;            // option "AutoOpen Input/Output"

    static bool valid(int index) { return index >= 0 && index < kPortPanes; }
};

// "Port1".."Port5".
std::string default_pane_caption(int index);

// Every reset: default captions, all panes hidden, lists emptied and white,
// input lines shown, no pane handed out.
void clear_ports(Simulator& sim);

// Shows the Input / Output window when it is hidden and AutoOpen is on.
void auto_show(Simulator& sim);

// The pane's last line, added first when the list is empty.
std::string& last_pane_line(PortPane& pane);
// Empties the list.
void empty_pane_lines(PortPane& pane);
// After output: cuts the last lines at kPaneLineLength and lets the oldest
// lines go once the list holds more than kPaneLineCapacity.
void keep_pane_bounded(PortPane& pane);

// Pane commands of the window.
void clear_pane(Simulator& sim, int index);
// The pane's lines, each followed by CR LF: what "Copy" puts on the clipboard.
std::string pane_copy_text(const Simulator& sim, int index);
// Writes "openInBrowser.html" in the working folder (one "<br>" line per pane
// line, replacing an earlier file) and asks the host to open it. False when
// the file could not be written (the host shows a message).
bool open_pane_in_browser(Simulator& sim, int index);
void show_all_ports(Simulator& sim);
// Hides every pane whose list and input line are both empty.
void hide_unused_ports(Simulator& sim);

}  // namespace pinwright
