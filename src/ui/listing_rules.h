#pragma once
// How one listing line looks: its background and text colour, and a column
// range drawn in other colours (the current statement or a found text).

#include "ui/listing_state.h"

#include <QColor>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

inline const QColor kCurrentBlue{0, 0, 255};
inline const QColor kBreakpointCurrent{128, 0, 128};  // purple
inline const QColor kBreakpointRed{255, 0, 0};
inline const QColor kBraceBlock{190, 125, 125};

struct LineLook {
    QColor background = Qt::white;
    QColor text = Qt::black;
    // 1-based columns of the stored text drawn in the span colours; 0 = none.
    int span_first = 0;
    int span_last = 0;
    QColor span_background;
    QColor span_text;
};

LineLook line_look(const Simulator& sim, const ListingState& state, int tab, int line);

// True when the tab's line holds a breakpoint.
bool has_breakpoint(const Simulator& sim, int tab, int line);

}  // namespace pinwright::ui
