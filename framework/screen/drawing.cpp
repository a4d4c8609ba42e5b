// Rectangles, lines and texts in the colours of the colour table.
#include "framework/screen/drawing.h"

#include "base/code_page.h"
#include "base/text.h"
#include "framework/screen/box_strokes.h"
#include "framework/shell/program_end.h"
#include "platform/window/window.h"

#include <algorithm>

namespace vx {
namespace {

// Pixels by which a text stands lower, in every writer and, on top of that, in each print mode.
constexpr PerResolution<int> textCorrection{0, 0, -2, 4, 1};
constexpr PerResolution<int> labelBaseline{0, 2, 2, 3, 4};
constexpr PerResolution<int> insetBaseline{2, 2, 3, 4, 5};
constexpr PerResolution<int> raisedBaseline{-2, 0, 0, 0, 0};

int baselineOffset(const ScreenGeometry& geometry, TextSetting mode) {
    if (mode == TextSetting::Label)
        return geometry.pick(labelBaseline);
    return geometry.pick(mode == TextSetting::Raised ? raisedBaseline : insetBaseline);
}

// Goes from the role to its standard colour number and from there to the window colour, so a
// changed colour table reaches all the writers here.
window::Colour rgb(const Screen& screen, Colour colour) {
    return window::standardColour(screen.colourNumber(colour));
}

// Writes the whole run once with blanks in place of the box characters, then draws their strokes
// on top. The order matters: the background fill of `Lmseti` would wipe out strokes drawn before
// it.
void writeWithStrokes(Screen& screen, Cell at, const std::string& text, Ink ink) {
    std::string letters = text;
    std::ranges::replace_if(letters, isBoxCharacter, ' ');
    Lmseti(screen, at, letters, ink, TextSetting::Label);
    for (const char character : text) {
        ciarka(screen, at, character, ink.text);
        ++at.column;
    }
}

} // namespace

void eboxf(Screen& screen, window::Rect box, Colour colour) {
    screen.canvas().fillRect(box, rgb(screen, colour));
}

void Lmline(Screen& screen, window::Point from, window::Point to, Colour colour) {
    screen.canvas().drawLine(from, to, {rgb(screen, colour)});
}

// Each edge starts at the corner where the one before ended, so the outline closes.
void Lmline(Screen& screen, window::Rect box, Colour colour) {
    const auto [left, top, right, bottom] = box;
    Lmline(screen, {left, top}, {right, top}, colour);
    Lmline(screen, {right, top}, {right, bottom}, colour);
    Lmline(screen, {right, bottom}, {left, bottom}, colour);
    Lmline(screen, {left, bottom}, {left, top}, colour);
}

void Lmumra(Screen& screen, Cell first, Cell last, PixelOffsets offsets, Colour colour, RectStyle style) {
    const ScreenGeometry& geometry = screen.geometry();
    const auto corner = [&](Cell cell, int dx, int dy) {
        const window::Rect box = geometry.Lmxypi(cell);
        // The centre is taken one pixel above half the height: in a cell 16 pixels high it lies 7
        // below the top, before the offset.
        return window::Point{box.left + geometry.cellWidth() / 2 + dx, box.top + geometry.cellHeight() / 2 - 1 + dy};
    };
    const window::Point from = corner(first, offsets.left, offsets.top);
    const window::Point to = corner(last, offsets.right, offsets.bottom);
    // Numbers other than the named ones also draw something: below 0 fills, and 2 or 3 gives an
    // outline. Only the diagonal uses the two corners as they are; the others use the rectangle
    // between them.
    if (style <= RectStyle::Filled)
        eboxf(screen, window::Rect::spanning(from, to), colour);
    else if (style == RectStyle::Diagonal)
        Lmline(screen, from, to, colour);
    else
        Lmline(screen, window::Rect::spanning(from, to), colour);
}

void Lmfill(Screen& screen, CellRect area, Colour colour) {
    // Parts beyond the screen are cut off first, and an area wholly outside draws nothing.
    const window::Rect box = screen.geometry().Lmxypi(area).intersected(screen.geometry().bounds());
    if (!box.empty())
        eboxf(screen, box, colour);
}

void outte68x(Screen& screen, window::Point at, std::string_view text, Colour colour) {
    // This correction comes on top of the offset that `Lmseti` has already added for the print
    // mode.
    at.y += screen.geometry().pick(textCorrection);
    screen.canvas().drawText(at, fromDos(untilNul(text)), rgb(screen, colour));
}

void Lmseti(Screen& screen, Cell at, std::string_view text, Ink ink, TextSetting mode) {
    // With 25 rows, texts on row 0 or row 25 are dropped without an error. The column is not
    // checked.
    if (text.empty() || at.row < 1 || at.row >= statusRow)
        return;
    // One byte takes one cell, so the length of `text`, trailing blanks included, sets the width
    // of the background.
    const window::Rect box = screen.geometry().Lmxypi(at, static_cast<int>(text.size()));
    const int inset = mode == TextSetting::Label ? 0 : 1;
    eboxf(screen, {box.left, box.top + inset, box.right, box.bottom - inset}, ink.background);
    // In the third resolution class a label starts 1 + 2 - 2 = 1 pixel below the cell's top, and
    // an inset text 1 + 3 - 2 = 2 pixels below.
    outte68x(screen, {box.left, box.top + 1 + baselineOffset(screen.geometry(), mode)}, text, ink.text);
}

void Fnw(Screen& screen, Cell at, int width, std::string_view text) {
    Lmprin(screen, at, width, text);
}

void Lmprin(Screen& screen, Cell at, int width, std::string_view text, Ink ink, TextSetting mode) {
    // Padding makes a short text cover what stood in the remaining cells. A negative width becomes
    // 0, which leaves an empty text that `Lmseti` ignores.
    const std::string cells = padded(text, std::clamp(width, 0, screenColumns));
    if (mode == TextSetting::Label && screen.boxStrokes())
        writeWithStrokes(screen, at, cells, ink);
    else
        Lmseti(screen, at, cells, ink, mode);
}

void liftHalfRow(Screen& screen, CellRect area) {
    const ScreenGeometry& geometry = screen.geometry();
    window::Rect box = geometry.Lmxypi(area);
    --box.left;
    --box.top;
    // An odd height rounds the move up: 19 pixels move by 10, 16 by 8. The left edge is the one
    // already widened, so nothing shifts sideways.
    getput_moveRect(screen, box, {box.left, box.top - geometry.cellHeight() + geometry.cellHeight() / 2});
}

void getput_moveRect(Screen& screen, window::Rect box, window::Point to) {
    // The image is grabbed in full before it is put back, so source and target may overlap, as
    // they do in `liftHalfRow`.
    screen.canvas().put(to, screen.canvas().grab(box));
}

void showMetafile(Screen& screen, std::string_view name, CellRect area) {
    try {
        // The corners go in as left, bottom, right, top: 10 rows and 79 columns from row 3, column
        // 1 give 1, 12, 79, 3.
        screen.plot().showMetafile(name, {area.column, area.lastRow(), area.lastColumn(), area.row});
    } catch (const PlayerError& error) {
        window::showMessage({"BSAUS", error.what(), window::MessageIcon::Error});
        // The offer has to come before `endProgram`, while the input still exists. Errors other
        // than `PlayerError` are not caught here and reach the caller.
        screen.shell().offerSave();
        endProgram(failureStatus);
    }
}

} // namespace vx
