// The vertical scroll bar of lists and tables.
#pragma once

#include "framework/screen/screen.h"

namespace vx {

/// Where a scroll bar stands: two cells wide, with its arrow buttons on the top and the bottom row.
struct ScrollBar {
    int column = 0;
    int topRow = 0;
    int bottomRow = 0;
};

enum class ScrollBarParts { All, WithoutThumb, WithoutArrows };

/// Draws the bar with its thumb on `thumbRow`.
void Lmbalk_scrollBar(Screen& screen, ScrollBar bar, int thumbRow, ScrollBarParts parts = ScrollBarParts::All);
/// The outline around the bar.
void Lmbalk_frame(Screen& screen, ScrollBar bar);
/// Lets the thumb follow the mouse until the button is released, and returns its new row.
int Lmbalk_drag(Screen& screen, ScrollBar bar, int thumbRow);

} // namespace vx
