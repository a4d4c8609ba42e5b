// Where a table stands on the screen, and its frame.
#include "framework/lists/table_layout.h"

#include "framework/screen/frames.h"
#include "suite/services/strokes.h"

#include <algorithm>
#include <cstdlib>

namespace vx {
namespace {

// Added to the number of visible rows, in parameter 5, to ask for a strip.
constexpr int headerStripCode = 1000;
constexpr int footerStripCode = 100;

/// The parameters of a table mask by name.
struct TableMask {
    // Parameter 5 packs three values: 1112 means 12 visible rows (1112 % 100), a header strip
    // (1112 >= 1000) and a footer strip (1112 % 1000 = 112, which is >= 100). The row count must
    // stay below 100, or it would read as a strip.
    explicit TableMask(const CurrentMask& mask)
        : top(mask.mskpar(1)), left(mask.mskpar(2)), headerLines(mask.mskpar(3)), width(mask.mskpar(4)),
          visibleRows(mask.mskpar(5) % footerStripCode), headerStrip(mask.mskpar(5) >= headerStripCode),
          footerStrip(mask.mskpar(5) % headerStripCode >= footerStripCode), titleOffset(mask.mskpar(6)),
          titleLength(mask.mskpar(7)), hasScrollBar(mask.mskpar(8) == 0) {}

    // With `top` 5 and two header lines, these stand in rows 6 and 7, the rule below them in row
    // 8, and the first table line in row 9.
    int firstRow() const { return top + headerLines + 2; }
    // A header strip adds a row above. Without header lines the frame begins one row lower,
    // directly above the first table line.
    int frameTop() const { return top - (headerStrip ? 1 : 0) + (headerLines == 0 ? 1 : 0); }
    int frameBottom() const { return firstRow() + visibleRows + (footerStrip ? 1 : 0); }
    int right() const { return left + width - 1; }

    int top, left, headerLines, width, visibleRows;
    bool headerStrip, footerStrip;
    int titleOffset, titleLength;
    bool hasScrollBar;
};

/// Where a rule runs through its row of cells.
enum class Rule { Middle, HeaderStrip, FooterStrip };

// The rule is an outline one cell row high, shifted by pixel offsets that depend on the resolution
// class. For a middle rule `top` and `bottom` stay 0.
void drawRule(Screen& screen, int row, int firstColumn, int lastColumn, Rule rule, Colour colour) {
    const std::int32_t resolution = screen.geometry().resolutionClass;
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    if (rule == Rule::Middle)
        TAB_N2(&left, &right, &resolution);
    else
        (rule == Rule::HeaderStrip ? TAB_N3 : TAB_N4)(&left, &top, &right, &bottom, &resolution);
    Lmumra(screen, {row, firstColumn}, {row, lastColumn}, {left, top, right, bottom}, colour, RectStyle::Outline);
}

void drawHeader(Screen& screen, const CurrentMask& mask, const TableMask& table) {
    const bool titled = table.titleLength > 0;
    if (titled)
        Lmtueb(screen, {table.top + 1, table.left + table.titleOffset}, table.titleLength, mask.msktxt(1));
    for (int line = titled ? 2 : 1; line <= table.headerLines; ++line)
        Fnw(screen, {table.top + line, table.left + 1}, table.width - 3, mask.msktxt(line));
}

} // namespace

TableLayout Tabpar(const CurrentMask& mask) {
    const TableMask table(mask);
    // With the first line in row 9 and 12 visible rows, the table lines end in row 20 and the
    // buttons stand in row 22.
    TableLayout layout{.left = table.left,
                       .firstRow = table.firstRow(),
                       .visibleRows = table.visibleRows,
                       .buttonRow = table.firstRow() + table.visibleRows + 1,
                       .numberColumn = table.left + 2};
    if (table.hasScrollBar)
        layout.scrollBar = {table.right() - 1, table.frameTop(), table.frameBottom()};
    return layout;
}

TableLayout tabelle_frame(Screen& screen, CurrentMask& mask) {
    const TableMask table(mask);
    const TableLayout layout = Tabpar(mask);
    // `table` and `layout` must be taken before this: it turns 1112 into 12, and a later `Tabpar`
    // then gives a scroll bar without the strip rows.
    mask.setpar(5, table.visibleRows);

    PixelOffsets offsets = tableFrameOffsets(screen);
    offsets.top -= table.headerStrip ? 1 : 0;
    offsets.bottom += table.footerStrip ? 1 : 0;
    drawTableFrame(screen, {table.frameTop(), table.left}, {table.frameBottom(), table.right()}, offsets);
    if (layout.scrollBar)
        Lmbalk_scrollBar(screen, *layout.scrollBar, table.frameTop() + 1);

    // Rules stop at the column of the scroll bar, or run one column past the right edge when there
    // is none.
    const int ruleEnd = table.hasScrollBar ? table.right() - 1 : table.right() + 1;
    if (table.headerLines > 0) {
        drawRule(screen, table.firstRow() - 1, table.left, ruleEnd, Rule::Middle, Colour::Outline);
        drawHeader(screen, mask, table);
    }
    if (table.headerStrip)
        drawRule(screen, table.frameTop(), table.left, ruleEnd, Rule::HeaderStrip, Colour::BevelDark);
    // The strip has moved the frame's bottom one row down, so its rule belongs one row higher,
    // directly below the last table line.
    if (table.footerStrip)
        drawRule(screen, table.frameBottom() - 1, table.left, ruleEnd, Rule::FooterStrip, Colour::BevelLight);
    return layout;
}

void Lmtum2(Screen& screen, MaskWindow window, int textOffset, std::string_view text) {
    // The sign is just the request for a strip; the row is its absolute value. Row 0 therefore
    // cannot ask for one.
    const int top = std::abs(window.firstRow);
    const int ruleEnd = window.lastColumn + 1;
    if (window.firstRow < 0)
        drawRule(screen, top, window.firstColumn, ruleEnd, Rule::HeaderStrip, Colour::Outline);
    Lmtumr(screen, {top, window.firstColumn}, {window.lastRow, window.lastColumn});
    if (textOffset <= 0)
        return;
    drawRule(screen, window.lastRow - 1, window.firstColumn, ruleEnd, Rule::FooterStrip, Colour::BevelLight);
    // The box ends short of the last column: for columns 5 to 45 and an offset of 10 it starts at
    // 15 with a length of 30.
    Lmtief(screen, {window.lastRow, window.firstColumn + textOffset},
           window.lastColumn - window.firstColumn - textOffset, text);
}

} // namespace vx
