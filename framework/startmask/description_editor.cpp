// The mask in which a position's description is typed.
#include "framework/startmask/description_editor.h"

#include "framework/fields/table.h"
#include "framework/files/text_words.h"
#include "framework/masks/masks.h"
#include "framework/positions/current_position.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"

namespace vx {
namespace {

constexpr int tableMask = 300;
constexpr int labelMask = 301;

/// Each label is a line with its row, column and width, and a line with its text.
void showLabels(Console& console) {
    rdmsk(console, startMaskFile, labelMask);
    std::array<int, 3> place{};
    for (int label = 1; label <= std::min(mskpar(console, 1), maskMaxLines / 2); ++label) {
        for (int word = 0; word < std::ssize(place); ++word)
            if (const int value = Idp13_int(msktxt(console, 2 * label - 1), word + 1); value > 0)
                place[word] = value;
        Lmtief(console, {place[0], place[1]}, place[2], msktxt(console, 2 * label));
    }
}

} // namespace

FieldExit Dat0_edit(Program& program, Description& description) {
    Console& console = program.console();
    Eas_statusLine(console);
    showPositionName(console, program.position().name);
    showLabels(console);
    // Read after the labels, because `Tabpar` takes its layout from the console's current mask and
    // `showLabels` has just loaded another one.
    rdmsk(console, startMaskFile, tableMask);

    Table table{.layout = Tabpar(console.mask()), .maxRows = Description::lineCount};
    table.layout.numberColumn = 0;
    table.add(TextColumn{.field = {.cell = {0, table.layout.left + 3}, .length = Description::Line::width},
                         .value = [&](int row) { return description.lines.at(row).trimmed(); },
                         .commit =
                             [&](int row, const std::string& text) {
                                 // Goes straight into the caller's object, so lines typed before
                                 // Esc or PgUp remain in it. The caller decides by the returned
                                 // exit whether they reach the work file.
                                 description.lines.at(row) = text;
                                 return Next::forward();
                             },
                         .keepsTyped = true});
    return tabelle_run(console, table);
}

} // namespace vx
