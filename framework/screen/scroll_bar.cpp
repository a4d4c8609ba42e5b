// Drawing a scroll bar, and dragging its thumb.
#include "framework/screen/scroll_bar.h"

#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"

#include <algorithm>

namespace vx {
namespace {

// The outline's second column and the two-character faces depend on this width too.
constexpr int barWidth = 2;
constexpr Colour trackColour = Colour::BevelDark;
constexpr PerResolution<PixelOffsets> frameOffsets{
    {{-4, -8, 3, 10}, {-4, -8, 3, 10}, {-5, -11, 4, 12}, {-6, -14, 5, 15}, {-8, -19, 7, 18}}};

void drawFace(Screen& screen, ScrollBar bar, int row, char glyph) {
    // The braces build a string of two characters, the glyph and a blank; with parentheses the
    // glyph would be taken as a repeat count.
    Lmknoa(screen, {row, bar.column}, std::string{glyph, ' '});
}

} // namespace

void Lmbalk_scrollBar(Screen& screen, ScrollBar bar, int thumbRow, ScrollBarParts parts) {
    // Fills only the rows between the arrows, which also wipes out the old thumb. A bar from row 5
    // to 15 gets 9 rows, 6 to 14.
    Lmfill(screen, {bar.topRow + 1, bar.column, bar.bottomRow - bar.topRow - 1, barWidth}, trackColour);
    if (parts != ScrollBarParts::WithoutArrows) {
        drawFace(screen, bar, bar.topRow, upArrowGlyph);
        drawFace(screen, bar, bar.bottomRow, downArrowGlyph);
    }
    if (parts != ScrollBarParts::WithoutThumb)
        drawFace(screen, bar, thumbRow, thumbGlyph);
    Lmbalk_frame(screen, bar);
}

void Lmbalk_frame(Screen& screen, ScrollBar bar) {
    // An unknown class gets no outline, although `pick` would fall back to the first entry.
    if (screen.geometry().hasKnownResolution())
        Lmumra(screen, {bar.topRow, bar.column}, {bar.bottomRow, bar.column + 1}, screen.geometry().pick(frameOffsets),
               Colour::Outline, RectStyle::Outline);
}

int Lmbalk_drag(Screen& screen, ScrollBar bar, int thumbRow) {
    Shell& shell = screen.shell();
    const ScreenGeometry& geometry = screen.geometry();
    const int firstRow = bar.topRow + 1;
    // `std::clamp` needs ordered bounds: for a bar on rows 5 and 6 the first row is 6 and
    // bottomRow - 1 is 5, so the last is raised to 6.
    const int lastRow = std::max(firstRow, bar.bottomRow - 1);
    while (shell.readMouseState().buttons != MouseButtons::None) {
        Lmtime(screen);
        // Without a mouse event the loop starts again, which keeps the clock running and checks
        // the buttons anew.
        if (!shell.waitMouse())
            continue;
        const int row = std::clamp(geometry.cellAt(shell.readMouseState().position).row, firstRow, lastRow);
        if (row != thumbRow) {
            thumbRow = row;
            Lmbalk_scrollBar(screen, bar, thumbRow, ScrollBarParts::WithoutArrows);
        }
    }
    MaskState& state = screen.maskState();
    // Leaves the mask state as if the last mouse event had hit the thumb, and puts the pointer
    // there, even if the mouse had strayed off the bar. The mode and the button stay as they were.
    state.eventCell = {thumbRow, bar.column};
    state.mouse = geometry.Lmxypi(state.eventCell).topLeft();
    shell.movePointer(state.mouse);
    return thumbRow;
}

} // namespace vx
