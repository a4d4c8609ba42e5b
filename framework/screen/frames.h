// The three-dimensional furniture of the masks: boxes, panels, windows, titles, button faces, frames.
#pragma once

#include "framework/screen/drawing.h"

#include <optional>

namespace vx {

/// The DOS characters that `Lmknoa` turns into the faces of a scroll bar when they open a two-cell text.
constexpr char upArrowGlyph = 24;
constexpr char downArrowGlyph = 25;
constexpr char thumbGlyph = static_cast<char>(254);

/// Whether `Lmphel` fills its panel or keeps what stands there.
enum class PanelFill { Fill, Keep };

/// A sunken one-row box of `width` cells with `text`.
void Lmtief(Screen& screen, Cell at, int width, std::string_view text);
/// A raised panel.
void Lmphel(Screen& screen, CellRect area, PanelFill fill = PanelFill::Fill);
/// An empty window with a double frame and a shadow.
void Lmfens(Screen& screen, CellRect area);

enum class TitleStyle { Raised, Plain };
/// A title bar of `width` + 2 cells, set half a row above `at`.
void Lmtueb(Screen& screen, Cell at, int width, std::string_view text, TitleStyle style = TitleStyle::Raised);

enum class FaceStyle { Raised, Flat };
/// The face of a button that is not pressed, as wide as `text`.
void Lmknoa(Screen& screen, Cell at, std::string_view text, FaceStyle style = FaceStyle::Raised);
/// The face of a pressed button, as wide as `text`.
void Lmknoe(Screen& screen, Cell at, std::string_view text);
/// Draws a button's hot `letters` over its face; `offset` is 4 pixels for the letter of a two-cell button.
void Lmkns1(Screen& screen, Cell at, std::string_view letters, bool pressed, int offset = 0,
            Colour colour = Colour::HotLetter);

/// The frame around `width` cells of a field, `margin` pixels wider on either side.
void Lmeumr(Screen& screen, Cell at, int width, Colour colour, int margin = 0);

/// The offsets of a table's frame (`TAB_N1`) at this screen's resolution.
PixelOffsets tableFrameOffsets(const Screen& screen);
/// The three nested outlines of a table's frame.
void drawTableFrame(Screen& screen, Cell first, Cell last, PixelOffsets offsets);
/// A table frame between two corner cells; with a `thumbRow`, a scroll bar in its last two columns.
void Lmtumr(Screen& screen, Cell first, Cell last, std::optional<int> thumbRow = std::nullopt);

} // namespace vx
