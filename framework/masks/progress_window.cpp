// The layout of the progress window.
#include "framework/masks/progress_window.h"

#include "base/text.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"

namespace vx {
namespace {

// Lays out the progress window. The constructor opens the frame, then draws the mask's labels and
// then the name box, each over the one before; later calls rewrite single lines in the same
// column.
constexpr CellRect frame{5, 19, 8, 42};
constexpr int boxColumn = 32;
constexpr int nameRow = 8;
constexpr int nameWidth = 16;
constexpr int firstListRow = 10;
constexpr int textWidth = 25;

// Padding makes a short text wipe out a longer one shown before it.
void showInBox(Screen& screen, int row, std::string_view text, int width) {
    Lmtief(screen, {row, boxColumn}, width + 2, ' ' + padded(text, width));
}

} // namespace

Listwin::Listwin(Console& console, std::string_view maskFile, int maskNumber, std::string_view positionName)
    : console_(console) {
    setClockMode(console, ClockMode::Date);
    Lmfens(console, frame);
    rdmsk(console, maskFile, maskNumber);
    showInBox(console, nameRow, positionName, nameWidth);
}

void Listwin::show(int line, std::string_view text) {
    showInBox(console_, firstListRow + line - 1, text, textWidth);
}

// Clears columns 31 to 58: the edge and the 27 cells of the box.
void Listwin::clearSecondLine() {
    // The box's dark edge lies in the column to its left.
    Lmfill(console_, {firstListRow + 1, boxColumn - 1, 1, textWidth + 3});
}

} // namespace vx
