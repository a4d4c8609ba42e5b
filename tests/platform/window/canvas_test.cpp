// The canvas: pixels, and the text that is read back from it.
#include "platform/window/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <numbers>

namespace vx::window {
namespace {

constexpr Colour black = standardColour(0);
constexpr Colour grey = standardColour(7);

/// "#" for every pixel that is not the background, one string per row.
std::vector<std::string> picture(const Canvas& canvas) {
    // The rows start empty and grow by one character per pixel. Every colour but grey becomes "#",
    // so a picture proves where something was drawn, not in which colour.
    std::vector<std::string> rows(canvas.size().height);
    for (int y = 0; y < canvas.size().height; ++y)
        for (int x = 0; x < canvas.size().width; ++x)
            rows[y] += canvas.pixelAt({x, y}) == grey ? '.' : '#';
    return rows;
}

using Rows = std::vector<std::string>;

TEST(Canvas, DrawsTheSameAtEveryDensityWithEdgesAndEndsIncluded) {
    for (const int scale : {1, 2}) {
        Canvas canvas({8, 4}, {}, scale);
        // The corners are given in reverse order and both belong to the rectangle: columns 0 to 2
        // of rows 0 and 1. The line below includes both of its ends too, (7,3) and (4,0).
        canvas.fillRect({2, 1, 0, 0}, black);
        canvas.drawLine({7, 3}, {4, 0}, {black});
        canvas.drawPixel({0, 3}, black);
        EXPECT_EQ(picture(canvas), (Rows{"###.#...", "###..#..", "......#.", "#......#"}));
    }
}

TEST(Canvas, DashesRunOnThroughJoinedLines) {
    Canvas canvas({20, 1});
    // 0xF0C0 is 1111 0000 1100 0000 in bits: four pixels on, four off, two on, six off, then from
    // the start again at pixel 16. If each short line began the pattern anew, its first bit would
    // set every pixel.
    for (int x = 0; x < 19; ++x)
        canvas.drawLine({x, 0}, {x + 1, 0}, {black, 0xF0C0});
    EXPECT_EQ(picture(canvas), Rows{"####....##......####"});
}

TEST(Canvas, ArcsTurnCounterClockwiseAsSeen) {
    Canvas canvas({21, 21});
    // A quarter turn from 0 leads from the right end (20,10) to the top (10,5), as y grows
    // downwards. A clockwise arc would reach (10,15) instead, which must stay grey.
    canvas.drawArc({{10, 10}, 10, 5, 0, std::numbers::pi / 2}, {black});
    EXPECT_EQ(canvas.pixelAt({20, 10}), black);
    EXPECT_EQ(canvas.pixelAt({10, 5}), black);
    EXPECT_EQ(canvas.pixelAt({10, 15}), grey);
}

TEST(Canvas, ClipsWildCoordinates) {
    Canvas canvas({3, 3}, {}, 2);
    // The width of this line does not fit an int, yet it must still fill the middle row. The calls
    // after it must leave no mark: the text lies outside, the arc has the background's colour, and
    // the image goes back to where it came from.
    canvas.drawLine({INT_MIN, 1}, {INT_MAX, 1}, {black});
    canvas.drawText({INT_MAX, INT_MIN}, "█", black);
    canvas.drawArc({{}, INT_MAX, INT_MIN, 1e300, -1e300}, {grey});
    canvas.put({INT_MIN, INT_MIN}, canvas.grab({INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    EXPECT_EQ(picture(canvas), (Rows{"...", "###", "..."}));
}

TEST(Canvas, BoxCharactersJoinUpWhateverTheTextOffset) {
    // With cells 7 high and textTop 2, text regularly starts at y 2 and 9. Here it starts at 1 and
    // 10, one pixel off either way, and the lines must still meet between picture rows 6 and 7.
    Canvas canvas({15, 14}, {.cell = {5, 7}, .textTop = 2});
    canvas.drawText({0, 1}, "╔╤╗", black);
    canvas.drawText({0, 10}, "╟┘║", black);
    EXPECT_EQ(picture(canvas),
              (Rows{"...............", "...............", ".#############.", ".#...........#.", ".#.#########.#.",
                    ".#.#...#...#.#.", ".#.#...#...#.#.", ".#.#...#...#.#.", ".#.#...#...#.#.", ".#.#...#...#.#.",
                    ".#.#####...#.#.", ".#.#.......#.#.", ".#.#.......#.#.", ".#.#.......#.#."}));
}

TEST(Canvas, TextFollowsFillsAndMovedImages) {
    Canvas canvas({64, 28});
    canvas.drawText({0, 0}, "Träger 1", black);
    // The image begins outside the canvas. Putting it back at the same corner (-5,-5) must bring
    // everything to its old place.
    const Image saved = canvas.grab({-5, -5, 64, 28});
    // Columns are 8 pixels wide and rows 14 high, so this takes the three characters "Trä" and
    // puts them one column to the right in the second row. The fill below covers x 16 to 39,
    // columns 2 to 4, and wipes out "äge".
    canvas.put({8, 14}, canvas.grab({0, 0, 23, 13}));
    canvas.fillRect({16, 0, 39, 13}, black);
    EXPECT_EQ(canvas.textRows(), (Rows{"Tr   r 1", " Trä    "}));

    canvas.put({-5, -5}, saved);
    EXPECT_EQ(canvas.textRows(), (Rows{"Träger 1", "        "}));
    EXPECT_EQ(canvas.pixelAt({16, 0}), grey);
}

TEST(Canvas, TellsOfChangesOnceUntilTheyAreTaken) {
    Canvas canvas({64, 28});
    int calls = 0;
    canvas.onChange([&] { ++calls; });
    canvas.fillRect({1, 2, 3, 4}, black);
    canvas.fillRect({60, 20, 99, 21}, black);
    // Both fills come back as one rectangle around them, cut off at the canvas: the right edge 99
    // becomes 63. The callback ran for the first fill alone, as nothing had been taken before the
    // second.
    EXPECT_EQ(canvas.takeChanges(), (Rect{1, 2, 63, 21}));
    canvas.drawText({8, 14}, "x", black);
    // Taking the changes resets them, so the character reports just its own cell, 8 by 14 pixels,
    // and causes the second call.
    EXPECT_EQ(canvas.takeChanges(), (Rect{8, 14, 15, 27}));
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace vx::window
