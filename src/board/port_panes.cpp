// The output panes' model and the commands of their pop-up menus.

#include "board/port_panes.h"

#include "engine/simulator.h"

#include <algorithm>
#include <fstream>

namespace pinwright {

namespace {

constexpr const char* kBrowserFile = "openInBrowser.html";

PortPane* pane_at(Simulator& sim, int index)
{
    // Null for an index outside 0..4, so the pane commands ignore a bad index.
    return PortPanes::valid(index) ? &sim.panes.pane[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

PortPanes::PortPanes()
{
    for (int k = 0; k < kPortPanes; ++k) pane[static_cast<std::size_t>(k)].caption = default_pane_caption(k);
}

InputBox& InputBox::operator=(std::string text)
{
    text_ = std::move(text);
    // New text is read from its first byte and is counted again on the next characters call.
    start_ = 0;
    characters_ = -1;
    return *this;
}

std::int64_t InputBox::characters(std::int64_t (*count)(std::string_view)) const
{
    // Counted on the first call only, then cached in the mutable field.
    if (characters_ < 0) characters_ = count(view());
    return characters_;
}

void InputBox::take_character(std::size_t bytes)
{
    // The min keeps start_ at or before the end even when bytes overruns the text.
    start_ = std::min(text_.size(), start_ + bytes);
    // An uncounted box stays at -1, and a count of 0 never goes negative.
    if (characters_ > 0) --characters_;
    // Read to the end: the memory goes back at once.
    if (empty()) clear();
}

std::string default_pane_caption(int index) { return "Port" + std::to_string(index + 1); }

void clear_ports(Simulator& sim)
{
    PortPanes& panes = sim.panes;
    for (int k = 0; k < kPortPanes; ++k) {
        PortPane& pane = panes.pane[static_cast<std::size_t>(k)];
        pane.caption = default_pane_caption(k);
        pane.shown = false;
        empty_pane_lines(pane);
        pane.input_shown = true;
        pane.black_on_white = true;
        pane.PaneUsed = false;
    }
    // open_port_pane hands out the first pane again.
    panes.NextFreePane = 0;
}

void auto_show(Simulator& sim)
{
    if (sim.panes.AutoOpen) sim.panes.io_window_shown = true;
}

std::string& last_pane_line(PortPane& pane)
{
    // Output always has a line to append to, even on an empty pane.
    if (pane.lines.empty()) pane.lines.emplace_back();
    return pane.lines.back();
}

void empty_pane_lines(PortPane& pane)
{
    pane.lines.clear();
    pane.dropped_lines = 0;
    pane.selected_line = -1;
}

void keep_pane_bounded(PortPane& pane)
{
    auto& lines = pane.lines;
    // Only the last two lines grow: print adds to the last, println then opens a new one.
    for (std::size_t k = lines.size() > 2 ? lines.size() - 2 : 0; k < lines.size(); ++k)
        if (lines[k].size() > kPaneLineLength) lines[k].resize(kPaneLineLength);
    // Only lists longer than 4096 lines are trimmed.
    if (lines.size() <= kPaneLineCapacity) return;
    // Lines go in batches, so a full pane does not move its list on every line.
    const std::size_t drop = lines.size() - kPaneLineCapacity + kPaneLineCapacity / 8;
    // With 4097 lines, drop is 4097 - 4096 + 512 = 513, which leaves 3584 lines.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(drop));
    // Counts every line let go since the last emptying, not just this batch.
    pane.dropped_lines += drop;
    // Scrolls the list to its new last line.
    pane.selected_line = static_cast<int>(lines.size()) - 1;
}

void clear_pane(Simulator& sim, int index)
{
    if (PortPane* pane = pane_at(sim, index)) empty_pane_lines(*pane);
}

std::string pane_copy_text(const Simulator& sim, int index)
{
    if (!PortPanes::valid(index)) return {};
    std::string text;
    // CR LF follows every line, the last one included.
    for (const std::string& line : sim.panes.pane[static_cast<std::size_t>(index)].lines) text += line + "\r\n";
    return text;
}

bool open_pane_in_browser(Simulator& sim, int index)
{
    const PortPane* pane = pane_at(sim, index);
    if (pane == nullptr) return false;
    const std::string path = sim.resolve_path(kBrowserFile);
    {
        // trunc replaces an earlier file; binary writes each "\n" unchanged.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : pane->lines) out << line << "<br>\n";
        // A stream that failed to open or write is caught here, after the loop.
        if (!out) {
            sim.host.show_message("Cannot write " + path);
            return false;
        }
    }
    // The file was closed when the block ended, so the host opens its full contents.
    sim.host.open_document(path);
    return true;
}

void show_all_ports(Simulator& sim)
{
    for (PortPane& pane : sim.panes.pane) pane.shown = true;
}

void hide_unused_ports(Simulator& sim)
{
    // This only hides panes; it never shows a pane that has content.
    for (PortPane& pane : sim.panes.pane)
        if (pane.lines.empty() && pane.input.empty()) pane.shown = false;
}

}  // namespace pinwright
