// The characters that stand on a canvas, cell by cell.
#pragma once

#include <string>
#include <vector>

#include "platform/window/pixels.h"

namespace vx::window {

/// The text cells of a canvas.
struct TextGrid {
    Size cell{8, 14};
    /// Top-left pixel of the first cell.
    Point origin{};
    /// How far below the top of its cell the callers anchor a text that is to sit in the middle of the row.
    int textTop = 0;

    /// The middle pixel of a cell; rows and columns count from 1.
    constexpr Point centreOf(int row, int column) const {
        return {origin.x + (column - 1) * cell.width + cell.width / 2,
                origin.y + (row - 1) * cell.height + cell.height / 2};
    }
};

struct PlacedCharacter {
    char32_t character = U' ';
    Point centre;
    Colour colour{};
};

/// Holds at most one character per cell. A character belongs to an area when its centre lies in it.
class TextLayer {
public:
    TextLayer(Size canvas, TextGrid grid);

    const TextGrid& grid() const { return grid_; }
    void place(const PlacedCharacter& character);
    void erase(Rect area);
    std::vector<PlacedCharacter> within(Rect area) const;

    /// The content of a cell, counted from 1; a blank outside the grid.
    PlacedCharacter at(int row, int column) const;
    /// The rows as UTF-8.
    std::vector<std::string> rows() const;

private:
    Point cellOf(Point centre) const;
    std::vector<std::size_t> occupiedCells(Rect area) const;
    std::size_t indexOf(Point cell) const;

    TextGrid grid_;
    Rect cells_; // the columns and rows there are, counted from 0
    std::vector<PlacedCharacter> characters_;
};

} // namespace vx::window
