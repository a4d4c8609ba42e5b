// The layout of the computation's progress window.
#include "programs/results/progress_window.h"

#include "framework/screen/frames.h"
#include "suite/project/position_record.h"

#include <algorithm>

namespace vx {
namespace {

// Lays out the progress window in fixed screen cells: a frame with the position's name, the
// current action and its detail, and below it a bar for batches of more than one position. The
// full drawing paints the frames first and then fills the text boxes through the same redraw that
// later progress reports use, so a report touches only the two text rows.
constexpr CellRect frame{5, 19, 8, 42};
constexpr int labelColumn = 21;
constexpr int labelWidth = 8;
constexpr int boxColumn = 32;
constexpr int nameRow = 8;
constexpr int actionRow = 10;
constexpr int textWidth = 25;

constexpr CellRect barFrame{15, 9, 5, 62};
constexpr Cell scaleCell{18, 11};
constexpr Cell barCell{18, 14};
constexpr int barCells = 50;

void showInBox(Screen& screen, int row, std::string_view text, int width) {
    // Padding to the full width overwrites whatever a longer earlier text left in the box; the two
    // extra cells are a blank on either side.
    Lmtief(screen, {row, boxColumn}, width + 2, ' ' + padded(text, width));
}

void showTitle(Screen& screen, Cell at, std::string_view title) {
    const int width = static_cast<int>(title.size());
    Lmprin(screen, at, width, title, panelInk, TextSetting::Inset);
    Lmphel(screen, {at.row, at.column, 1, width}, PanelFill::Keep);
}

void showBar(Screen& screen, int percent) {
    Lmfens(screen, barFrame);
    showTitle(screen, {16, 29}, " Berechnete Positionen ");
    // The scale shares its row with the bar: "0%" starts at column 11 and "100%" at 11 + 54 = 65,
    // just past the bar's cells 14 to 63. The bar is therefore drawn after it, over the blanks
    // between.
    const std::string scale = padded("0%", barCells + 4) + "100%";
    Fnw(screen, scaleCell, static_cast<int>(scale.size()), scale);
    Lmtief(screen, barCell, barCells, "");

    // Integer division gives whole cells: 33 % fills 33 * 50 / 100 = 16 of the 50.
    const window::Rect done = screen.geometry().Lmxypi(barCell, percent * barCells / 100);
    const int right = done.left + 1 < done.right - 3 ? done.right - 3 : done.left + 3; // a stub even for 0 %
    eboxf(screen, {done.left + 1, done.bottom - 10, right, done.bottom - 3}, Colour::Outline);
}

} // namespace

int percentDone(const BatchList& batch) {
    const auto started = std::ranges::count_if(batch.entries, [](const auto& entry) { return entry.mark.has_value(); });
    // With three of four entries marked, two are done: 100 * 2 / 4 = 50. The test for zero also
    // keeps an empty batch from dividing by zero.
    return started == 0 ? 0 : static_cast<int>(100 * (started - 1) / std::ssize(batch.entries));
}

void Berwin::Berwin_show(std::string_view positionName, const BatchList& batch, std::string_view action) {
    Lmfens(screen_, frame);
    showTitle(screen_, {6, 34}, " BERECHNUNG ");
    Fnw(screen_, {nameRow, labelColumn}, labelWidth, "Position");
    Fnw(screen_, {actionRow, labelColumn}, labelWidth, "Aktion");
    showInBox(screen_, nameRow, positionName, positionNameWidth);
    Berwin_redraw(action);
    if (batch.entries.size() > 1)
        showBar(screen_, percentDone(batch));
}

void Berwin::Berwin_redraw(std::string_view action, std::string_view detail) {
    showInBox(screen_, actionRow, action, textWidth);
    showInBox(screen_, actionRow + 1, detail, textWidth);
}

compute::Progress Berwin::Berakt1() {
    return [this](std::string_view action, std::string_view detail) { Berwin_redraw(action, detail); };
}

} // namespace vx
