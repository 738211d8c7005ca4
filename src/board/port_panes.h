#pragma once
// The five output panes of the Input / Output window: what each shows, the
// characters waiting in its input box, and whether a sketch object holds it.
// Whether the window itself is shown is kept here too.

#include <array>
#include <string>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kPortPanes = 5;

struct PortPane {
    std::string caption;             // "Port1".."Port5" until an object claims the pane
    bool shown = false;
    std::vector<std::string> lines;  // output appends to the last line
    int selected_line = -1;          // the list scrolls to this line
    std::string input;               // the "In<<" box: characters the sketch reads next
    bool input_shown = true;
    bool PaneUsed = false;           // handed out by open_port_pane
    bool black_on_white = true;      // list colours; other libraries may recolour it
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
void ClearPorts(Simulator& sim);

// Shows the Input / Output window when it is hidden and AutoOpen is on.
void AutoShow(Simulator& sim);

// The pane's last line, added first when the list is empty.
std::string& last_pane_line(PortPane& pane);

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
