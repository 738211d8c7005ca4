/*
 * Checks the serial port panes: their starting captions and hidden state, clear_ports, clearing
 * and copying one pane, writing a pane to an HTML file the host opens, and showing or hiding
 * panes. The fixture builds a Simulator on a HeadlessHost that records opened documents and
 * messages. It points current_folder at a temporary folder so written files land there.
 */
#include "board/port_panes.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct PortPanesTest : ::testing::Test {
    testing::TempFolder folder;
    HeadlessHost host;
    // Declared after host because sim is built with a reference to it, and members are constructed
    // in declaration order.
    Simulator sim{host};

    PortPanesTest() { sim.current_folder = folder.path().string(); }
    // The index is cast with no check, so tests keep k within 0 to kPortPanes-1.
    PortPane& pane(int k) { return sim.panes.pane[static_cast<std::size_t>(k)]; }
};

TEST_F(PortPanesTest, PanesStartHiddenUnderTheirPortCaptions)
{
    for (int k = 0; k < kPortPanes; ++k) {
        // Captions count from 1, so pane 0 is "Port1".
        EXPECT_EQ(pane(k).caption, "Port" + std::to_string(k + 1));
        EXPECT_FALSE(pane(k).shown);
        EXPECT_FALSE(pane(k).PaneUsed);
    }
    EXPECT_EQ(sim.panes.NextFreePane, 0);
    EXPECT_TRUE(sim.panes.AutoOpen);
    EXPECT_FALSE(sim.panes.io_window_shown);
}

TEST_F(PortPanesTest, ClearPortsRestoresCaptionsHidesAndEmptiesButKeepsInput)
{
    // The pane is filled with a custom caption, lines, a selected line and typed input.
    // clear_ports must reset all of these except the input, and set NextFreePane back to 0.
    pane(2) = PortPane{"Serial at 9600", true, {"a", "b"}, 1, "typed", false, true, false};
    sim.panes.NextFreePane = 3;
    clear_ports(sim);
    EXPECT_EQ(pane(2).caption, "Port3");
    EXPECT_FALSE(pane(2).shown);
    EXPECT_THAT(pane(2).lines, IsEmpty());
    EXPECT_EQ(pane(2).selected_line, -1);
    EXPECT_TRUE(pane(2).input_shown);
    EXPECT_TRUE(pane(2).black_on_white);
    EXPECT_FALSE(pane(2).PaneUsed);
    EXPECT_EQ(pane(2).input, "typed");
    EXPECT_EQ(sim.panes.NextFreePane, 0);
}

TEST_F(PortPanesTest, ClearAndCopyActOnOnePane)
{
    pane(0).lines = {"first", "", "third"};
    pane(1).lines = {"other"};
    // Every line, the empty and the last ones included, ends in CRLF. An index past the panes
    // gives an empty string.
    EXPECT_EQ(pane_copy_text(sim, 0), "first\r\n\r\nthird\r\n");
    EXPECT_EQ(pane_copy_text(sim, 7), "");
    clear_pane(sim, 0);
    EXPECT_THAT(pane(0).lines, IsEmpty());
    EXPECT_THAT(pane(1).lines, ElementsAre("other"));
    EXPECT_EQ(pane_copy_text(sim, 0), "");
}

TEST_F(PortPanesTest, OpenInBrowserReplacesTheFileAndOpensIt)
{
    // The existing file holds longer text, so an exact match shows it is replaced, not appended
    // to. Each line becomes "line<br>" plus a newline.
    const std::string path = folder.write("openInBrowser.html", "an older page with more text\n");
    pane(3).lines = {"a", "b"};
    ASSERT_TRUE(open_pane_in_browser(sim, 3));
    EXPECT_EQ(folder.read("openInBrowser.html"), "a<br>\nb<br>\n");
    EXPECT_THAT(host.opened_documents, ElementsAre(std::filesystem::path(path).string()));
    // An invalid pane index returns false and opens nothing more.
    EXPECT_FALSE(open_pane_in_browser(sim, -1));
    EXPECT_EQ(host.opened_documents.size(), 1u);
}

TEST_F(PortPanesTest, OpenInBrowserThatCannotWriteSaysSo)
{
    // The target folder does not exist, so writing fails. One message is shown and nothing is
    // opened.
    sim.current_folder = (folder.path() / "missing" / "deeper").string();
    EXPECT_FALSE(open_pane_in_browser(sim, 0));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.opened_documents.empty());
}

TEST_F(PortPanesTest, ShowAllThenHideUnusedKeepsPanesWithLinesOrInput)
{
    show_all_ports(sim);
    for (const PortPane& p : sim.panes.pane) EXPECT_TRUE(p.shown);
    pane(1).lines = {"x"};
    pane(3).input = "waiting";
    // Panes 1 and 3 stay shown, one with lines and the other with unsent input, while empty panes
    // are hidden again.
    hide_unused_ports(sim);
    EXPECT_FALSE(pane(0).shown);
    EXPECT_TRUE(pane(1).shown);
    EXPECT_FALSE(pane(2).shown);
    EXPECT_TRUE(pane(3).shown);
    EXPECT_FALSE(pane(4).shown);
}

TEST_F(PortPanesTest, AutoShowFollowsTheOption)
{
    sim.panes.AutoOpen = false;
    // The I/O window opens only while AutoOpen is set.
    auto_show(sim);
    EXPECT_FALSE(sim.panes.io_window_shown);
    sim.panes.AutoOpen = true;
    auto_show(sim);
    EXPECT_TRUE(sim.panes.io_window_shown);
}

}  // namespace
}  // namespace pinwright
