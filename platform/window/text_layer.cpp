// The characters that stand on a canvas, cell by cell.
#include "platform/window/text_layer.h"

#include "base/code_page.h"

namespace vx::window {
namespace {

int floorDivide(int value, int divisor) {
    // Division in C++ rounds towards zero, which would put a point just left of the grid into
    // column 0. Here -1 by 8 gives -1, and -16 by 8 stays -2. The divisor must be positive.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

TextLayer::TextLayer(Size canvas, TextGrid grid)
    : grid_(grid), cells_(Rect::at({}, {(canvas.width - 2 * grid.origin.x) / grid.cell.width,
                                        (canvas.height - 2 * grid.origin.y) / grid.cell.height})),
      characters_(static_cast<std::size_t>(cells_.width()) * cells_.height()) {}

// A letter centred over two cells counts for the left one, and a title bar lifted by half a row for its own row.
Point TextLayer::cellOf(Point centre) const {
    // With cells of 8 by 14 at origin 0, a centre at x = 8 gives 7 / 8, column 0. Row 1 has its
    // middle at y = 21; lifted by 7 it gives (14 + 3) / 14, still row 1.
    return {floorDivide(centre.x - grid_.origin.x - 1, grid_.cell.width),
            floorDivide(centre.y - grid_.origin.y + grid_.cell.height / 4, grid_.cell.height)};
}

std::size_t TextLayer::indexOf(Point cell) const {
    return static_cast<std::size_t>(cell.y) * cells_.width() + cell.x;
}

std::vector<std::size_t> TextLayer::occupiedCells(Rect area) const {
    std::vector<std::size_t> found;
    const Rect cells = Rect::spanning(cellOf(area.topLeft()), cellOf({area.right, area.bottom})).intersected(cells_);
    for (int row = cells.top; row <= cells.bottom; ++row)
        for (int column = cells.left; column <= cells.right; ++column) {
            const std::size_t index = indexOf({column, row});
            // The corner cells only narrow the search. A character may stand off the middle of its
            // cell, so its own centre decides.
            if (characters_[index].character != U' ' && area.contains(characters_[index].centre))
                found.push_back(index);
        }
    return found;
}

void TextLayer::place(const PlacedCharacter& character) {
    // A character outside the grid is dropped, and one in an occupied cell replaces the old one.
    if (const Point cell = cellOf(character.centre); cells_.contains(cell))
        characters_[indexOf(cell)] = character;
}

void TextLayer::erase(Rect area) {
    for (const std::size_t index : occupiedCells(area))
        characters_[index] = {};
}

std::vector<PlacedCharacter> TextLayer::within(Rect area) const {
    std::vector<PlacedCharacter> found;
    for (const std::size_t index : occupiedCells(area))
        found.push_back(characters_[index]);
    return found;
}

PlacedCharacter TextLayer::at(int row, int column) const {
    const Point cell{column - 1, row - 1};
    return cells_.contains(cell) ? characters_[indexOf(cell)] : PlacedCharacter{};
}

std::vector<std::string> TextLayer::rows() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= cells_.height(); ++row) {
        std::u32string text;
        // Trailing blanks are kept, so the index of a character in the decoded row is its column
        // less one.
        for (int column = 1; column <= cells_.width(); ++column)
            text += at(row, column).character;
        rows.push_back(encodeUtf8(text));
    }
    return rows;
}

} // namespace vx::window
