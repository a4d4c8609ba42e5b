// Bevels, shadows and frames, pixel by pixel.
#include "framework/screen/frames.h"

#include "base/text.h"
#include "framework/screen/scroll_bar.h"
#include "suite/services/strokes.h"

namespace vx {
namespace {

using window::Rect;

// How far below the top of a face its text stands, by resolution class; a pressed face's stands further right too.
// A raised face's text stands three pixels down, and its bevel is drawn over it. At 640 x 475 the descenders would then
// run onto the first of the three dark lines at the bottom, so there the text stands a pixel higher. At 640 x 350 the
// letters fill all within the outline wherever they stand, and the bevel would cut the dots of a capital umlaut and the
// descenders: there the text comes after the bevel. A pressed face cannot lower them there either.
constexpr PerResolution<int> raisedTextTops{3, 2, 3, 3, 3};
constexpr PerResolution<int> pressedTextTops{3, 3, 4, 4, 4};
constexpr PerResolution<bool> lettersOverBevel{true, false, false, false, false};
constexpr int sunkenTextTop = 3;
constexpr int pressedTextShift = 3;
// A raised face's text starts a pixel right of its left edge. At every resolution many letters have ink in the second
// column of their cell, which is the face's light edge line when the text starts at the edge.
constexpr int raisedTextLeft = 1;

/// An arrowhead of horizontal strokes, each a pixel shorter on both sides than the one before.
struct Arrowhead {
    int left;
    int right;
    int upBase;   ///< y of the widest stroke when it points up
    int downBase; ///< and when it points down
};
constexpr PerResolution<Arrowhead> arrowheads{
    {{4, 11, 8, 5}, {4, 11, 10, 7}, {6, 13, 13, 10}, {7, 16, 16, 13}, {10, 21, 23, 18}}};

// The strip that a title bar uncovers when it moves up.
constexpr PerResolution<PixelOffsets> titleStrips{
    {{-4, 7, 3, 1}, {-4, 11, 4, 1}, {-5, 13, 5, 1}, {-6, 16, 6, 1}, {-8, 21, 8, 1}}};

Rect boxOf(const Screen& screen, Cell at, std::string_view text) {
    return screen.geometry().Lmxypi(at, static_cast<int>(text.size()));
}

/// A lone character in two cells is set near their middle.
bool isLoneCharacter(std::string_view text) {
    return text.size() == 2 && text[1] == ' ';
}

int textTopOf(const Screen& screen, bool pressed) {
    return screen.geometry().pick(pressed ? pressedTextTops : raisedTextTops);
}

void writeOnFace(Screen& screen, Rect box, int textTop, int textLeft, std::string_view text) {
    const int shift = isLoneCharacter(text) ? 4 : textLeft;
    outte68x(screen, {box.left + shift, box.top + textTop}, trimRight(text), Colour::ButtonText);
}

void Lmknoa_arrow(Screen& screen, window::Point corner, bool up) {
    const Arrowhead& head = screen.geometry().pick(arrowheads);
    for (int step = 0; head.left + step < head.right - step; ++step) {
        const int y = corner.y + (up ? head.upBase - step : head.downBase + step);
        Lmline(screen, {corner.x + head.left + step, y}, {corner.x + head.right - step, y}, Colour::ButtonText);
    }
}

void drawButtonBevel(Screen& screen, Rect box) {
    const auto [x0, y0, x1, y1] = box;
    Lmline(screen, box, Colour::Outline);
    Lmline(screen, {x0 + 1, y1 - 2}, {x0 + 1, y0 + 1}, Colour::BevelLight);
    Lmline(screen, {x0 + 2, y0 + 1}, {x1 - 2, y0 + 1}, Colour::BevelLight);
    Lmline(screen, {x0 + 1, y1 - 1}, {x1 - 1, y1 - 1}, Colour::BevelDark);
    Lmline(screen, {x0 + 2, y1 - 2}, {x1 - 2, y1 - 2}, Colour::BevelDark);
    Lmline(screen, {x1 - 1, y1 - 2}, {x1 - 1, y0 + 1}, Colour::BevelDark);
    Lmline(screen, {x1 - 2, y1 - 3}, {x1 - 2, y0 + 2}, Colour::BevelDark);
}

/// An outline whose right and bottom edges have another colour than its left and top ones.
void drawTwoToneOutline(Screen& screen, Rect box, Colour topLeft, Colour bottomRight) {
    Lmline(screen, box, topLeft);
    Lmline(screen, {box.right, box.top}, {box.right, box.bottom}, bottomRight);
    Lmline(screen, {box.left, box.bottom}, {box.right, box.bottom}, bottomRight);
}

Rect inset(Rect box, int pixels) {
    return {box.left + pixels, box.top + pixels, box.right - pixels, box.bottom - pixels};
}

} // namespace

void Lmtief(Screen& screen, Cell at, int width, std::string_view text) {
    const Rect box = screen.geometry().Lmxypi(at, width);
    const auto [x0, y0, x1, y1] = box;
    eboxf(screen, box, Colour::ButtonFace);
    Lmline(screen, {x0 - 1, y1 - 1}, {x0 - 1, y0 + 1}, Colour::BevelDark);
    Lmline(screen, {x0, y0 + 1}, {x1 - 1, y0 + 1}, Colour::BevelDark);
    Lmline(screen, {x0, y1 - 1}, {x1 - 2, y1 - 1}, Colour::BevelLight);
    Lmline(screen, {x1 - 1, y1 - 1}, {x1 - 1, y0 + 2}, Colour::BevelLight);
    writeOnFace(screen, box, sunkenTextTop, 0, padded(text, width)); // last: at 640 x 350 the letters reach the edges
}

void Lmphel(Screen& screen, CellRect area, PanelFill fill) {
    if (fill == PanelFill::Fill)
        Lmfill(screen, area, Colour::PanelFace);
    const Rect box = screen.geometry().Lmxypi(area);
    const auto [x0, y0, x1, y1] = box;
    Lmline(screen, {x0, y1}, {x1 - 1, y1}, Colour::BevelDark);
    Lmline(screen, {x0 + 1, y1 - 1}, {x1 - 1, y1 - 1}, Colour::BevelDark);
    Lmline(screen, {x1, y0}, {x1, y1}, Colour::BevelDark);
    Lmline(screen, {x1 - 1, y0}, {x1 - 1, y1}, Colour::BevelDark);
    Lmline(screen, {x0, y0}, {x1 - 1, y0}, Colour::BevelLight);
    Lmline(screen, {x0, y0}, {x0, y1 - 1}, Colour::BevelLight);
    Lmline(screen, inset(box, -1), Colour::Background);
}

void Lmfens(Screen& screen, CellRect area) {
    constexpr int shadowHeight = 9;
    constexpr int frameWidth = 4;
    const ScreenGeometry& geometry = screen.geometry();
    const Rect box = geometry.Lmxypi(area);
    const int shadowRight = box.right + geometry.cellWidth();
    const int shadowBottom = box.bottom + shadowHeight;
    eboxf(screen, {box.right, box.top + geometry.cellHeight() / 2, shadowRight, shadowBottom}, Colour::BevelDark);
    eboxf(screen, {box.left + geometry.cellWidth(), box.bottom, shadowRight, shadowBottom}, Colour::BevelDark);
    Lmfill(screen, area);
    drawTwoToneOutline(screen, box, Colour::BevelLight, Colour::BevelDark);
    drawTwoToneOutline(screen, inset(box, frameWidth), Colour::BevelDark, Colour::BevelLight);
}

void Lmtueb(Screen& screen, Cell at, int width, std::string_view text, TitleStyle style) {
    const CellRect bar{at.row, at.column, 1, width + 2};
    const bool raised = style == TitleStyle::Raised;
    if (raised)
        Lmphel(screen, bar);
    Lmprin(screen, {at.row, at.column + 1}, width, text, raised ? panelInk : maskInk, TextSetting::Inset);
    if (raised)
        Lmphel(screen, bar, PanelFill::Keep);
    liftHalfRow(screen, bar);
    Lmumra(screen, at, {at.row, bar.lastColumn()}, screen.geometry().pick(titleStrips), Colour::Background,
           RectStyle::Filled);
}

void Lmknoa(Screen& screen, Cell at, std::string_view text, FaceStyle style) {
    const Rect box = boxOf(screen, at, text);
    const bool flat = style == FaceStyle::Flat;
    eboxf(screen, flat ? Rect{box.left, box.top + 2, box.right + 2, box.bottom - 3} : box, Colour::ButtonFace);
    const bool bevelFirst = !flat && screen.geometry().pick(lettersOverBevel);
    if (bevelFirst)
        drawButtonBevel(screen, box);
    const char glyph = text.size() == 2 ? text.front() : ' ';
    if (glyph == upArrowGlyph || glyph == downArrowGlyph)
        Lmknoa_arrow(screen, box.topLeft(), glyph == upArrowGlyph);
    else if (glyph != thumbGlyph)
        writeOnFace(screen, box, textTopOf(screen, false), raisedTextLeft, text);
    if (!flat && !bevelFirst)
        drawButtonBevel(screen, box);
}

void Lmknoe(Screen& screen, Cell at, std::string_view text) {
    const Rect box = boxOf(screen, at, text);
    eboxf(screen, box, Colour::PressedFace);
    Lmline(screen, box, Colour::Outline);
    Lmline(screen, inset(box, 1), Colour::BevelDark);
    const int shift = pressedTextShift + (isLoneCharacter(text) ? 2 : 0);
    outte68x(screen, {box.left + shift, box.top + textTopOf(screen, true)}, trimRight(text), Colour::PressedText);
}

void Lmkns1(Screen& screen, Cell at, std::string_view letters, bool pressed, int offset, Colour colour) {
    const Rect box = boxOf(screen, at, letters);
    // A raised face's letters start a little right of its edge; a lone letter's offset puts it further in.
    const int raisedShift = offset == 0 ? raisedTextLeft : offset;
    const int shift = pressed ? offset / 2 + pressedTextShift : raisedShift;
    outte68x(screen, {box.left + shift, box.top + textTopOf(screen, pressed)}, letters, colour);
}

void Lmeumr(Screen& screen, Cell at, int width, Colour colour, int margin) {
    const Rect box = screen.geometry().Lmxypi(at, width);
    Lmline(screen, Rect{box.left - margin, box.top, box.right + margin, box.bottom}, colour);
}

PixelOffsets tableFrameOffsets(const Screen& screen) {
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    TAB_N1(&left, &top, &right, &bottom, &screen.geometry().resolutionClass);
    return {left, top, right, bottom};
}

void drawTableFrame(Screen& screen, Cell first, Cell last, PixelOffsets offsets) {
    for (const Colour colour : {Colour::Outline, Colour::BevelDark, Colour::Outline}) {
        Lmumra(screen, first, last, offsets, colour, RectStyle::Outline);
        offsets = {offsets.left + 1, offsets.top + 1, offsets.right - 1, offsets.bottom - 1};
    }
}

void Lmtumr(Screen& screen, Cell first, Cell last, std::optional<int> thumbRow) {
    drawTableFrame(screen, first, last, tableFrameOffsets(screen));
    if (thumbRow)
        Lmbalk_scrollBar(screen, {last.column - 1, first.row, last.row}, *thumbRow);
}

} // namespace vx
