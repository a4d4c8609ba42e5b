// Places on the 80 x 25 mask screen. Rows and columns count from 1, and the row always comes first.
#pragma once

#include "framework/shell/display.h"

namespace vx {

/// The last row belongs to the status line; masks end above it.
constexpr int statusRow = screenRows;

/// One character cell.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

/// A block of cells, given by its top-left cell and its size.
struct CellRect {
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;

    constexpr Cell topLeft() const { return {row, column}; }
    constexpr int lastRow() const { return row + rows - 1; }
    constexpr int lastColumn() const { return column + columns - 1; }
    constexpr bool contains(Cell cell) const {
        return cell.row >= row && cell.row <= lastRow() && cell.column >= column && cell.column <= lastColumn();
    }
    bool operator==(const CellRect&) const = default;
};

/// Whether `area` is not empty and lies on the rows above the status line.
constexpr bool fitsMaskArea(CellRect area) {
    return area.row >= 1 && area.row < statusRow && area.rows >= 1 && area.rows <= statusRow - area.row &&
           area.column >= 1 && area.column <= screenColumns && area.columns >= 1 &&
           area.columns <= screenColumns + 1 - area.column;
}

} // namespace vx
