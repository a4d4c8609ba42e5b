// The writers that everything on the mask screen is drawn with. All texts are DOS text.
#pragma once

#include "framework/screen/screen.h"

#include <string_view>

namespace vx {

/// How a rectangle is drawn. The numbers are stored in mask files.
enum class RectStyle { Filled = 0, Diagonal = 1, Outline = 4 };

/// Pixel offsets of a rectangle's corners from the centres of its corner cells.
struct PixelOffsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// How `Lmprin` sets a text. The numbers are the print modes of the masks.
enum class TextSetting {
    Label = 0,  ///< the background fills the cells (also mode 2)
    Inset = 1,  ///< the background leaves a pixel free above and below, as in a field (also mode 3)
    Raised = 4, ///< inset, and set higher: an exponent
};

/// Fills a rectangle of pixels (corners inclusive).
void eboxf(Screen& screen, window::Rect box, Colour colour);
/// Draws a line between two pixels.
void Lmline(Screen& screen, window::Point from, window::Point to, Colour colour);
/// Draws the outline of a rectangle of pixels.
void Lmline(Screen& screen, window::Rect box, Colour colour);
/// Draws a rectangle between the centres of two cells, its corners moved by `offsets`.
void Lmumra(Screen& screen, Cell first, Cell last, PixelOffsets offsets, Colour colour, RectStyle style);
/// Fills a block of cells.
void Lmfill(Screen& screen, CellRect area, Colour colour = Colour::Background);

/// Draws `text` without a background at a pixel.
void outte68x(Screen& screen, window::Point at, std::string_view text, Colour colour);
/// The cell writer: `text` on its background. It never writes on the status line or outside the grid's rows.
void Lmseti(Screen& screen, Cell at, std::string_view text, Ink ink, TextSetting mode = TextSetting::Inset);
/// Writes `text`, cut or padded to `width` cells, in the mask's colours.
void Fnw(Screen& screen, Cell at, int width, std::string_view text);
/// Writes `text`, cut or padded to `width` cells.
void Lmprin(Screen& screen, Cell at, int width, std::string_view text, Ink ink = maskInk,
            TextSetting mode = TextSetting::Label);

/// Copies the image of a block of cells, with the pixel around it, half a row up: for a caption that sits on a frame.
void liftHalfRow(Screen& screen, CellRect area);
/// Copies the image of a rectangle of pixels so that its top-left corner lies at `to`.
void getput_moveRect(Screen& screen, window::Rect box, window::Point to);

/// Draws the metafile `name` into a block of cells. Throws `Error` when it cannot be read; without the settings file
/// the program ends after a message, once the input that F11 would save has been offered for saving.
void showMetafile(Screen& screen, std::string_view name, CellRect area);

} // namespace vx
