#pragma once
// What the listing draws besides the lines themselves: syntax colours, the
// highlighted line, the brace block and the options that change the drawing.

#include "source/program_lines.h"

#include <QColor>

#include <array>
#include <vector>

namespace pinwright::ui {

constexpr int kMaxColouredLines = 4097;  // syntax colours kept per tab

// The six syntax colours, as the editor's options hold them.
struct SyntaxPalette {
    QColor comment{200, 200, 200};
    QColor preprocessor{160, 160, 160};
    QColor declaration{0, 160, 0};
    QColor subroutine{0, 0, 255};
    QColor constant{128, 128, 0};
    QColor object{128, 0, 128};
};

// One line drawn in a colour of its own: the logic analyzer's, the found
// text's or the subroutine combo's. Columns are 1-based; 0 = the whole line.
struct HighlightedLine {
    int line = -1;
    int tab = 1;
    QColor colour = Qt::blue;
    int first_column = 0;
    int last_column = 0;
};

struct ListingState {
    // Per tab (1..129) and line; an invalid colour means "no syntax colour".
    std::array<std::vector<QColor>, kMaxTabs + 1> syntax;
    SyntaxPalette palette;
    bool syntax_colouring = false;

    HighlightedLine highlight;
    int brace_tab = 1;     // the brace block lies in this tab
    int brace_first = -1;  // -1 when there is none
    int brace_last = -1;
    bool match_braces = false;
    int last_clicked_line = -1;

    // Nothing is drawn while the sketch runs at full speed.
    bool full_speed = false;

    void clear_brace_block()
    {
        brace_first = -1;
        brace_last = -1;
        match_braces = false;
    }
};

}  // namespace pinwright::ui
