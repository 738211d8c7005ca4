#include "engine/run_control.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"

namespace pinwright {

void HardResetClick(Simulator& sim)
{
    auto& lines = sim.lines;
    lines.HighestTab = 0;
    lines.tabs[1].caption = sim.window_title;
    for (int tab = 2; tab <= kMaxTabs; ++tab) lines.tabs[tab] = Tab{};
    sim.includes.IncludeStack.clear();
    sim.includes.LastIncludeName.clear();
    include_tab_files(sim);
    ResetAllClick(sim);
    sim.host.refresh();
}

void ResetAllClick(Simulator& sim)
{
    stop_running(sim);
    sim.blocks = BlockRecords{};
    sim.splitter.clear();
    sim.InBlockComment = false;
    sim.pool.clear_counts();
    sim.lines.FollowLine = true;
    sim.lines.CurrentLine = 0;
    sim.host.select_listing_line(sim.lines.CurrentTab, 0);
    if (sim.lines.tabs[1].lines.empty()) {
        report_error(sim, "Sketch Error - Please load a sketch first before resetting");
        return;
    }
    select_tab(sim, 1);
}

}  // namespace pinwright
