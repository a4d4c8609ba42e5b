// The cell grid's geometry, the colour table and the numbered words of the mask state.
#include "framework/screen/screen.h"

#include "framework/screen/status_line.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// Pixel offsets in masks are given for a screen of this size.
constexpr window::Size designSize{640, 350};

// Rounds to the nearest pixel, halves away from zero, so offsets to either side stay symmetric:
// for a height of 475, 7 gives 9.5 and so 10, and -7 gives -10.
int scaled(int length, int size, int design) {
    return static_cast<int>(std::lround(static_cast<double>(length) * size / design));
}

// Settings number the colours from 1 and the table starts at 0, so colour 1 lands in element 0;
// `colourNumber` undoes the same shift.
ColourTable coloursOf(const PlotSettings& settings) {
    ColourTable colours{};
    for (int index = 1; index <= colourCount; ++index)
        colours[index - 1] = settings.colour(index);
    return colours;
}

PlotSettings standardSettings() {
    constexpr int colourLine = 19;
    std::string line;
    for (const int number : standardColours)
        line += std::to_string(number) + ' ';
    PlotSettings settings;
    settings.Uwbcx_setLine(colourLine, line);
    return settings;
}

} // namespace

// Multiplies before dividing, so that rounding does not add up along a row. In a grid 1000 pixels
// wide a column takes 12.5 pixels: column 80 starts at 79 * 1000 / 80 = 987, whereas 79 steps of
// `cellWidth()` (12) would reach only 948.
window::Rect ScreenGeometry::Lmxypi(Cell first, int count) const {
    const window::Point corner{origin().x + (first.column - 1) * grid.width / screenColumns,
                               origin().y + (first.row - 1) * grid.height / screenRows};
    return window::Rect::at(corner, {grid.width * count / screenColumns, cellHeight()});
}

window::Rect ScreenGeometry::Lmxypi(CellRect cells) const {
    window::Rect box = Lmxypi(cells.topLeft(), cells.columns);
    // The bottom edge comes from the last row's own box, as rows may be unevenly spaced. In a grid
    // 360 pixels high, row 5 starts at pixel 57 and not at 4 * 14 = 56.
    box.bottom = Lmxypi(Cell{cells.lastRow(), cells.column}).bottom;
    return box;
}

// Clamping to the last pixel keeps the result within the grid: at a width of 800, pixel 799 gives
// 799 * 80 / 800 + 1 = column 80. The grid must be at least one pixel wide and high, or the clamp
// bounds would be reversed.
Cell ScreenGeometry::cellAt(window::Point pixel) const {
    const int x = std::clamp(pixel.x - origin().x, 0, grid.width - 1);
    const int y = std::clamp(pixel.y - origin().y, 0, grid.height - 1);
    return {y * screenRows / grid.height + 1, x * screenColumns / grid.width + 1};
}

// Scales by the whole window area, not by the grid, which may be smaller.
int ScreenGeometry::dostoqw_scaleX(int x) const {
    return scaled(x, area.width, designSize.width);
}

int ScreenGeometry::dostoqw_scaleY(int y) const {
    return scaled(y, area.height, designSize.height);
}

// The members are initialised in the order of their declaration, so `colours_` and `geometry_`
// must stay declared before `plot_`: the colours are read from `settings` before it is moved away.
Screen::Screen(Shell& shell, PlotSettings settings)
    : shell_(shell), geometry_{shell.display()}, colours_(coloursOf(settings)),
      plot_(shell.canvas(), geometry_.bounds(), std::move(settings)) {}

Screen::Screen(Shell& shell) : Screen(shell, standardSettings()) {}

window::Canvas& Screen::canvas() const {
    return shell_.canvas();
}

int Screen::colourNumber(Colour colour) const {
    const int index = static_cast<int>(colour);
    return index >= 1 && index <= colourCount ? colours_[index - 1] : 0;
}

// A new mask state requests Draw, so this first `Eas_statusLine` draws the whole status line and
// leaves ClearOnly for the masks that follow.
void Inimsk(Screen& screen) {
    const auto [x, y] = screen.plot().settings().mouseStart();
    screen.maskState().mouse = {x, y};
    Eas_statusLine(screen);
}

int Lmgpma(const Screen& screen, MaskWord word) {
    const MaskState& state = screen.maskState();
    switch (word) {
    case MaskWord::Mode:
        return static_cast<int>(state.mode);
    case MaskWord::EventRow:
        return state.eventCell.row;
    case MaskWord::EventColumn:
        return state.eventCell.column;
    case MaskWord::ClockMode:
        return static_cast<int>(state.clockMode);
    case MaskWord::TargetRow:
        return state.targetCell.row;
    case MaskWord::TargetColumn:
        return state.targetCell.column;
    // A request written to this word cannot be read back here.
    case MaskWord::ButtonOrRequest:
        return state.mouseButton;
    case MaskWord::MouseX:
        return state.mouse.x;
    case MaskWord::MouseY:
        return state.mouse.y;
    case MaskWord::Unused:
        break;
    }
    return 0;
}

void Lmgpma(Screen& screen, MaskWord word, int value) {
    MaskState& state = screen.maskState();
    switch (word) {
    case MaskWord::Mode:
        state.mode = static_cast<MaskMode>(value);
        break;
    case MaskWord::EventRow:
        state.eventCell.row = value;
        break;
    case MaskWord::EventColumn:
        state.eventCell.column = value;
        break;
    case MaskWord::ClockMode:
        // Assigning the field alone would keep the old stamp, and the new face could go undrawn if
        // its stamp were the same.
        setClockMode(screen, static_cast<ClockMode>(value));
        break;
    case MaskWord::TargetRow:
        state.targetCell.row = value;
        break;
    case MaskWord::TargetColumn:
        state.targetCell.column = value;
        break;
    case MaskWord::ButtonOrRequest:
        // Nothing is drawn yet; the request waits for the next `Eas_statusLine`.
        state.statusRequest = static_cast<StatusRequest>(value);
        break;
    case MaskWord::MouseX:
        state.mouse.x = value;
        break;
    case MaskWord::MouseY:
        state.mouse.y = value;
        break;
    case MaskWord::Unused:
        break;
    }
}

void Belmsk(Screen&, int count) {
    for (int beep = 0; beep < count; ++beep)
        window::beep();
}

} // namespace vx
