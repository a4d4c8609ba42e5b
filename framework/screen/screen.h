// The 80 x 25 mask screen: a grid of character cells laid into the shell's window.
#pragma once

#include "framework/plot/screen_plot.h"
#include "framework/screen/cell.h"
#include "framework/screen/colour.h"
#include "framework/screen/mask_state.h"
#include "framework/shell/shell.h"

namespace vx {

/// One value for each resolution class.
template <typename Value>
using PerResolution = std::array<Value, 5>;

/// The pixels of the cell grid, which is centred in the window.
struct ScreenGeometry : Display {
    bool hasKnownResolution() const {
        return resolutionClass >= 0 && resolutionClass < std::ssize(PerResolution<int>{});
    }
    /// The value for this resolution class; an unknown class looks like the first.
    template <typename Value>
    const Value& pick(const PerResolution<Value>& values) const {
        return values[hasKnownResolution() ? resolutionClass : 0];
    }

    int cellWidth() const { return grid.width / screenColumns; }
    int cellHeight() const { return grid.height / screenRows; }
    /// The top-left pixel of the first cell.
    window::Point origin() const { return {(area.width - grid.width) / 2, (area.height - grid.height) / 2}; }
    /// All pixels of the grid.
    window::Rect bounds() const { return window::Rect::at(origin(), grid); }

    /// The corner pixels, inclusive, of `count` cells from `first` to the right.
    window::Rect Lmxypi(Cell first, int count = 1) const;
    /// The corner pixels, inclusive, of a block of cells.
    window::Rect Lmxypi(CellRect cells) const;
    /// The cell under a pixel; the nearest one for a pixel outside the grid.
    Cell cellAt(window::Point pixel) const;
    /// A length given for a 640 x 350 screen, in pixels of this window.
    int dostoqw_scaleX(int x) const;
    int dostoqw_scaleY(int y) const;
};

/// The cell grid with its colour table and mask state. The routines that draw on it are in drawing.h, frames.h,
/// scroll_bar.h and status_line.h.
class Screen {
public:
    /// Draws nothing yet: see `Inimsk`. `settings` is `bconf`, with the colour table. `shell` outlives the screen.
    Screen(Shell& shell, PlotSettings settings);
    /// A screen in the standard colours that reads and writes no settings file.
    explicit Screen(Shell& shell);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Shell& shell() const { return shell_; }
    window::Canvas& canvas() const;
    const ScreenGeometry& geometry() const { return geometry_; }
    /// The drawings on this screen, and the plotter through which they and all metafiles are made.
    ScreenPlot& plot() { return plot_; }
    Plotter& plotter() { return plot_.plotter(); }
    MaskState& maskState() { return maskState_; }
    const MaskState& maskState() const { return maskState_; }

    /// The standard colour number that the table holds for `colour`; 0 for an index outside the table.
    int colourNumber(Colour colour) const;

    /// Whether `Fnw` draws the box characters as line strokes instead of leaving them to the font.
    bool boxStrokes() const { return boxStrokes_; }
    void setBoxStrokes(bool on) { boxStrokes_ = on; }

private:
    Shell& shell_;
    ScreenGeometry geometry_;
    ColourTable colours_;
    ScreenPlot plot_;
    MaskState maskState_;
    bool boxStrokes_ = false;
};

/// Sets the mask system up, once: puts the mouse at its starting place and draws the status line.
void Inimsk(Screen& screen);

/// The words of the mask state by number.
enum class MaskWord {
    Mode = 1,
    Unused = 2,
    EventRow = 3,
    EventColumn = 4,
    ClockMode = 5,
    TargetRow = 6,
    TargetColumn = 7,
    ButtonOrRequest = 8, ///< read: the mouse button; written: the status-line request
    MouseX = 9,
    MouseY = 10,
};

/// Reads a word of the mask state by its number. `Screen::maskState` is the typed way.
int Lmgpma(const Screen& screen, MaskWord word);
/// Writes a word of the mask state; a new clock mode shows at once.
void Lmgpma(Screen& screen, MaskWord word, int value);

/// Beeps `count` times.
void Belmsk(Screen& screen, int count = 1);

} // namespace vx
