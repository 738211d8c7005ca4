#include "app/cli_pane_output.h"

#include "engine/simulator.h"

#include <algorithm>

namespace pinwright::cli {

SerialStream::SerialStream(bool raw, std::FILE* out) : raw_(raw), out_(out) {}

void SerialStream::put(unsigned char byte)
{
    if (!raw_) {
        if (held_return_ && byte != '\n') std::fputc('\r', out_);
        held_return_ = byte == '\r';
        if (held_return_) return;
    }
    std::fputc(byte, out_);
    if (byte != '\n') return;
    line_waiting_ = true;
    if (quiet_steps_ >= kFlushSteps) flush();
}

void SerialStream::flush()
{
    std::fflush(out_);
    line_waiting_ = false;
    quiet_steps_ = 0;
}

void SerialStream::finish()
{
    if (held_return_) std::fputc('\r', out_);
    held_return_ = false;
    std::fflush(out_);
}

PaneOutput::PaneOutput(const Simulator& sim, std::FILE* out) : sim_(sim), out_(out), printed_(kPortPanes, 0) {}

bool PaneOutput::follows(int index) const
{
    const PortPane& pane = sim_.panes.pane[static_cast<std::size_t>(index)];
    return pane.PaneUsed || !pane.lines.empty();
}

void PaneOutput::print_line(int index, const std::string& line)
{
    std::fprintf(out_, "%s: %s\n", sim_.panes.pane[static_cast<std::size_t>(index)].caption.c_str(), line.c_str());
}

void PaneOutput::flush_complete_lines()
{
    bool printed_any = false;
    for (int index = 0; index < kPortPanes; ++index) {
        const PortPane& pane = sim_.panes.pane[static_cast<std::size_t>(index)];
        // Counted from the first line since the list was last emptied,
        // including the lines a full pane has let go.
        std::size_t& printed = printed_[static_cast<std::size_t>(index)];
        const std::size_t total = pane.dropped_lines + pane.lines.size();
        // begin and Clear empty the list: its new lines start from the top.
        if (total < printed) printed = 0;
        // The LCD's pane is redrawn in place: it is printed as it ends.
        if (!follows(index) || index == sim_.lcd.pane) continue;
        printed = std::max(printed, pane.dropped_lines);
        while (printed + 1 < total) {
            print_line(index, pane.lines[printed++ - pane.dropped_lines]);
            printed_any = true;
        }
    }
    // Each complete line reaches a pipe at once, so a killed run keeps it.
    if (printed_any) std::fflush(out_);
}

void PaneOutput::finish()
{
    flush_complete_lines();
    for (int index = 0; index < kPortPanes; ++index) {
        const PortPane& pane = sim_.panes.pane[static_cast<std::size_t>(index)];
        const std::size_t printed = printed_[static_cast<std::size_t>(index)];
        if (index == sim_.lcd.pane) {
            for (const std::string& line : pane.lines) print_line(index, line);
            continue;
        }
        if (!follows(index) || printed < pane.dropped_lines) continue;
        const std::size_t last = printed - pane.dropped_lines;
        if (last < pane.lines.size() && !pane.lines[last].empty()) print_line(index, pane.lines[last]);
        // A pane shown with nothing in it still tells its caption.
        else if (printed == 0 && pane.shown) std::fprintf(out_, "%s:\n", pane.caption.c_str());
    }
    std::fflush(out_);
}

}  // namespace pinwright::cli
