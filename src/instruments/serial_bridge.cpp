#include "instruments/serial_bridge.h"

#include "board/port_panes.h"
#include "engine/simulator.h"
#include "evaluation/literals.h"

namespace pinwright {

bool feed_serial_input(Simulator& sim, std::string_view bytes)
{
    const int pane = sim.serial.PortPaneOfSerial[0];
    if (!PortPanes::valid(pane)) return false;
    InputBox& box = sim.panes.pane[static_cast<std::size_t>(pane)].input;
    // The input box reads a backslash as the start of an escape: written as
    // escapes, a backslash or a quote reads back as itself.
    box = box.str() + escaped_text(bytes);
    return true;
}

}  // namespace pinwright
