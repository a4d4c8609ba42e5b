// The box and block characters of the DOS code page.
#include "platform/window/box_characters.h"

#include <string_view>

namespace vx::window {
namespace {

/// How many lines leave the middle of the cell in each direction.
struct Arms {
    char32_t character;
    // 0 is no line, 1 a single and 2 a double one. '╒' is {0, 1, 0, 2}: a single line down and a
    // double line to the right.
    int up, down, left, right;
};

// clang-format off
constexpr Arms lineCharacters[] = {
    {U'│', 1, 1, 0, 0}, {U'─', 0, 0, 1, 1}, {U'┌', 0, 1, 0, 1}, {U'┐', 0, 1, 1, 0}, {U'└', 1, 0, 0, 1},
    {U'┘', 1, 0, 1, 0}, {U'├', 1, 1, 0, 1}, {U'┤', 1, 1, 1, 0}, {U'┬', 0, 1, 1, 1}, {U'┴', 1, 0, 1, 1},
    {U'┼', 1, 1, 1, 1}, {U'║', 2, 2, 0, 0}, {U'═', 0, 0, 2, 2}, {U'╔', 0, 2, 0, 2}, {U'╗', 0, 2, 2, 0},
    {U'╚', 2, 0, 0, 2}, {U'╝', 2, 0, 2, 0}, {U'╠', 2, 2, 0, 2}, {U'╣', 2, 2, 2, 0}, {U'╦', 0, 2, 2, 2},
    {U'╩', 2, 0, 2, 2}, {U'╬', 2, 2, 2, 2}, {U'╒', 0, 1, 0, 2}, {U'╕', 0, 1, 2, 0}, {U'╘', 1, 0, 0, 2},
    {U'╛', 1, 0, 2, 0}, {U'╞', 1, 1, 0, 2}, {U'╡', 1, 1, 2, 0}, {U'╤', 0, 1, 2, 2}, {U'╧', 1, 0, 2, 2},
    {U'╪', 1, 1, 2, 2}, {U'╓', 0, 2, 0, 1}, {U'╖', 0, 2, 1, 0}, {U'╙', 2, 0, 0, 1}, {U'╜', 2, 0, 1, 0},
    {U'╟', 2, 2, 0, 1}, {U'╢', 2, 2, 1, 0}, {U'╥', 0, 2, 1, 1}, {U'╨', 2, 0, 1, 1}, {U'╫', 2, 2, 1, 1}};
// clang-format on

constexpr std::uint8_t fullInk = 255;

// The corners in halves are inclusive: '▄' has {0, 1, 1, 1}, which is both halves across and only
// the lower one down.
struct Block {
    char32_t character;
    Rect halves; // which halves of the cell, 0 or 1, are covered across and down
    std::uint8_t ink;
};

// The three shades fill the whole cell with even, partial ink instead of a pattern of dots.
constexpr Block blocks[] = {{U'█', {0, 0, 1, 1}, fullInk}, {U'▀', {0, 0, 1, 0}, fullInk}, {U'▄', {0, 1, 1, 1}, fullInk},
                            {U'▌', {0, 0, 0, 1}, fullInk}, {U'▐', {1, 0, 1, 1}, fullInk}, {U'░', {0, 0, 1, 1}, 64},
                            {U'▒', {0, 0, 1, 1}, 128},     {U'▓', {0, 0, 1, 1}, 192}};

Coverage emptyCell(Size cell) {
    // One byte per pixel, row by row, all starting at zero.
    return {Rect::at({}, cell), std::vector<std::uint8_t>(static_cast<std::size_t>(cell.width) * cell.height)};
}

void cover(Coverage& coverage, Rect area, std::uint8_t ink) {
    // Clipping lets callers pass rectangles that run far outside the cell. Ink replaces what was
    // there, so covering with 0 erases. The index below expects the area to start at (0, 0), as
    // emptyCell makes it.
    area = area.intersected(coverage.area);
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            coverage.ink[y * coverage.area.width() + x] = ink;
}

/// One arm, seen with its neighbours.
struct Arm {
    // Points away from the middle. For a vertical arm the sides are left and right, for a
    // horizontal one up and down.
    Point direction;
    int lines, opposite, side, otherSide;

    /// How many line widths the arm runs on past the middle, to meet a double line that crosses it.
    int overshoot() const {
        if (side != 2 && otherSide != 2)
            return 0;
        // A single arm that ends at a double line starts one unit away from the middle: in '╟' the
        // right arm begins at the right-hand line and leaves the gap open. In '╒' only one side is
        // double, so the down arm starts one unit above the middle and meets the upper line.
        const bool endsAtNearLine = lines == 1 && opposite == 0 && side == otherSide;
        return endsAtNearLine ? -1 : 1;
    }
};

// A double arm is a band three lines wide whose middle line is then cleared; that makes every corner come out right.
Coverage drawArms(const Arms& arms, Size cell, int thickness) {
    Coverage coverage = emptyCell(cell);
    // Counted in line widths, not pixels, so lines are equally thick and meet those of the next
    // cell. A 10 by 20 cell with thickness 2 has its middle at (2, 5), and a vertical line there
    // covers pixel columns 4 and 5. The thickness must be at least 1.
    const Point middle{cell.width / thickness / 2, cell.height / thickness / 2};
    // Longer than any arm needs to be; cover cuts off the rest.
    const int beyondCell = cell.width + cell.height;
    const auto band = [&](Point to, int overshoot, int halfWidth, std::uint8_t ink) {
        // Swapping x and y gives the perpendicular: for the right arm and a half width of 1 this
        // is (0, 1), a band of three rows.
        const Point across{to.y * halfWidth, to.x * halfWidth};
        const Rect units =
            Rect::spanning({middle.x - to.x * overshoot - across.x, middle.y - to.y * overshoot - across.y},
                           {middle.x + to.x * beyondCell + across.x, middle.y + to.y * beyondCell + across.y});
        cover(coverage,
              Rect::at({units.left * thickness, units.top * thickness},
                       {units.width() * thickness, units.height() * thickness}),
              ink);
    };
    const Arm all[] = {{{0, -1}, arms.up, arms.down, arms.left, arms.right},
                       {{0, 1}, arms.down, arms.up, arms.left, arms.right},
                       {{-1, 0}, arms.left, arms.right, arms.up, arms.down},
                       {{1, 0}, arms.right, arms.left, arms.up, arms.down}};
    // All double bands are filled before any is cleared; otherwise a later band would fill a gap
    // already made.
    for (const Arm& arm : all)
        if (arm.lines == 2)
            band(arm.direction, arm.overshoot(), 1, fullInk);
    // Clears from the middle outwards without overshoot. In '╔' this leaves the outer corner one
    // unit above and left of the middle, and the inner one below and right of it.
    for (const Arm& arm : all)
        if (arm.lines == 2)
            band(arm.direction, 0, 0, 0);
    // Single lines come last, so the clearing cannot cut them: in '╫' the horizontal line runs
    // through the gap.
    for (const Arm& arm : all)
        if (arm.lines == 1)
            band(arm.direction, arm.overshoot(), 0, fullInk);
    return coverage;
}

Coverage drawBlock(const Block& block, Size cell) {
    Coverage coverage = emptyCell(cell);
    // Right and bottom edges are inclusive, hence the -1. In a cell 9 pixels wide the left half
    // covers columns 0 to 3 and the right half 4 to 8, with neither gap nor overlap.
    cover(coverage,
          {block.halves.left * cell.width / 2, block.halves.top * cell.height / 2,
           (block.halves.right + 1) * cell.width / 2 - 1, (block.halves.bottom + 1) * cell.height / 2 - 1},
          block.ink);
    return coverage;
}

} // namespace

std::optional<Coverage> boxCharacter(char32_t character, Size cell, int thickness) {
    // Turns away ordinary letters without a search. The bounds are the lowest and highest
    // characters of both tables, so an entry outside them would need wider bounds. Characters in
    // between that no table lists, such as '━', also end in nullopt.
    if (character < U'─' || character > U'▓')
        return std::nullopt;
    for (const Arms& arms : lineCharacters)
        if (arms.character == character)
            return drawArms(arms, cell, thickness);
    for (const Block& block : blocks)
        if (block.character == character)
            return drawBlock(block, cell);
    return std::nullopt;
}

} // namespace vx::window
