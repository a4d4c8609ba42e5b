// The shipped settings and font, and drawings on a canvas.
#include "framework/plot/screen_plot.h"

#include "base/code_page.h"
#include "base/records.h"
#include "platform/os/files.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using window::Rect;

/// The box around everything drawn on a canvas that shows `grid`.
Rect inkOf(const window::Canvas& canvas, Rect grid) {
    // An untouched canvas supplies the background colour, so no colour is assumed.
    const window::Colour blank = window::Canvas({1, 1}).pixelAt({});
    // The box starts inside out, so the first drawn pixel sets all four sides. On an empty canvas
    // it stays that way, with right and bottom at -1. The rows are scanned downwards, so the
    // latest hit is the bottom.
    Rect box{grid.right, grid.bottom, -1, -1};
    for (int y = 0; y <= grid.bottom; ++y)
        for (int x = 0; x <= grid.right; ++x)
            if (canvas.pixelAt({x, y}) != blank)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), y};
    return box;
}

class ShippedPlot : public testing::Test {
protected:
    // The settings and the stroke font are read from files, which have to be in the sandbox before
    // a test loads them.
    ShippedPlot() { sandbox.addShippedData(); }

    Rect ink() const { return inkOf(canvas, grid); }

    test::Sandbox sandbox;
    // The right and bottom edges belong to the rectangle: 0 to 639 is 640 pixels.
    const Rect grid{0, 0, 639, 349};
    window::Canvas canvas{grid.size()};
};

TEST_F(ShippedPlot, SettingsAreRewrittenWithinTheirLine) {
    PlotSettings settings = PlotSettings::Lbconf();
    EXPECT_EQ(settings.Uwbcx_getPar(64), 24.0);
    EXPECT_EQ(settings.Uwbcx_getPar(76), settings.colour(19));
    settings.storeGraphicWindow({12, 9, 70, 2});
    const std::vector<std::string> lines = splitLines(os::readFile("bconf"));
    ASSERT_EQ(lines.size(), 35U);
    EXPECT_EQ(lines[4], "12 9 70 2 25 80");
    EXPECT_EQ(lines[34], " ");
}

TEST_F(ShippedPlot, ALineOfRealsIsWrittenBackWithBlanksForItsControlCharacters) {
    PlotSettings settings = PlotSettings::Lbconf();
    // The tabs survive in memory and separate the numbers when the file is loaded again. Rewriting
    // the file turns them into blanks.
    settings.Uwbcx_setLine(2, "30.5\t20.0\tcm");
    settings.Sbconf();
    settings = PlotSettings::Lbconf();
    EXPECT_EQ(settings.screenSize(), (PlotPoint{30.5, 20.0}));
    settings.storeGraphicWindow({12, 9, 70, 2});
    EXPECT_EQ(splitLines(os::readFile("bconf")).at(1), "30.5 20.0 cm");
}

TEST_F(ShippedPlot, DamagedSettingsNameFileAndLine) {
    const PlotSettings sound = PlotSettings::Lbconf();
    for (const auto& [line, text] : {std::pair{2, "0 0"}, {5, "1 25 80 1 0 80"}, {14, "1 x"}, {19, "0 16"}}) {
        // Every case starts from the sound settings, so exactly one line is bad and the message
        // can only name that one. Sbconf writes the line without objection; it is the next load
        // that refuses it.
        PlotSettings settings = sound;
        settings.Uwbcx_setLine(line, text);
        settings.Sbconf();
        EXPECT_THAT([] { PlotSettings::Lbconf(); },
                    testing::ThrowsMessage<Error>(testing::ContainsRegex("bconf.*Zeile " + std::to_string(line))));
    }
}

TEST_F(ShippedPlot, TheFontSpellsAsciiAndUmlauts) {
    const StrokeFont font = readStrokeFont();
    std::string characters = toDos("ÄÖÜäöüß°²");
    // The loop begins after the blank, which has no strokes to check.
    for (char character = '!'; character <= '~'; ++character)
        characters += character;
    for (const char character : characters)
        EXPECT_FALSE(font.linesOf({{character}, {}, 1, 1}).empty()) << fromDos({&character, 1});

    const auto end = [&](const char* text) { return font.linesOf({text, {}, 6, 6}).back().to.x; };
    // Each character advances by its width of 6, the blank included, so B is shifted by 12. A
    // backspace takes the advance back, and B lands on top of A.
    EXPECT_NEAR(end("A B"), end("B") + 12, 1e-9);
    EXPECT_NEAR(end("A\bB"), end("B"), 1e-9);
}

TEST_F(ShippedPlot, TheFontFileIsFramedByPositionAndChecked) {
    StrokeFont font;
    // These strokes span the whole range, 99 steps each way: the move to the near corner is stored
    // as 0, the line to the far corner as 19999.
    font.glyphs['A'] = {{false, -39, -29}, {true, 60, 70}};
    std::string bytes = writeStrokeFont(font);
    // Two records of 255 words take 4 segments each; 19999 is a line to the far corner.
    EXPECT_EQ(bytes.substr(2 * (2 * 259 + 1), 4), std::string("\0\0\x1F\x4E", 4));
    EXPECT_EQ(parseStrokeFont(bytes).glyphs, font.glyphs);
    EXPECT_THROW(parseStrokeFont(bytes.substr(0, 1000)), DataError);
    // The second record starts at word 259. One word of framing and the code 65 of "A" lead to
    // word 66 in it, and the added 1 selects the high byte. The index then exceeds 32000, far more
    // strokes than the font has.
    bytes[2 * (259 + 66) + 1] = 0x7F; // the last stroke of "A"
    EXPECT_THROW(parseStrokeFont(bytes), DataError);
}

TEST_F(ShippedPlot, MarginsMatchTheCellsAndAClickFindsItsPoint) {
    ScreenPlot plot(canvas, grid, PlotSettings::Lbconf());
    Plotter& plotter = plot.plotter();
    plotter.Metini({40, 10, 5, 5});
    // The last argument lets the two axes scale separately, so the world fills the area
    // completely. Columns 41 to 70 of 8 pixels and rows 6 to 20 of 14 pixels give 320 to 559 and
    // 70 to 279.
    plotter.Mwscal({0, 0.3, -0.5, 0}, plotter.area(), true);
    plotter.Msetco(19);
    plotter.Mwbox(1, 1, 0, -0.5, 0.3, 0.5);
    EXPECT_EQ(ink(), (Rect{320, 70, 559, 279}));
    EXPECT_EQ(canvas.pixelAt({320, 100}), window::standardColour(plot.settings().colour(19)));
    // The corner pixel has to lead back to the world's corner, to within the size of one pixel.
    EXPECT_NEAR(plotter.worldAtPixel(559, 279).x, 0.3, plotter.worldPerPixel().x);
    EXPECT_NEAR(plotter.worldAtPixel(559, 279).y, -0.5, plotter.worldPerPixel().y);
    EXPECT_NEAR(plotter.worldPerPixel().x, 0.3 / 240, 1e-5);
}

TEST_F(ShippedPlot, ParametersAreSetInMemoryOrWithinTheirLine) {
    PlotSettings settings = PlotSettings::Lbconf();
    // The numbers of this line are parameters 6 to 11, so parameter 8 is the 80 in third place.
    settings.Uwbcx_setLine(5, "1 24 80 2 25 80");
    settings.Uwbcx_setParInLine(8, 123);
    settings.Uwbcx_setParInLine(31, 7);
    settings.Uwbcx_setParInLine(63, 12345);
    settings.Uwbcx_setParInLine(12, 5);
    // setPar changes the value in memory only: rows() returns 30, while the saved line keeps its
    // 25.
    settings.Uwbcx_setPar(10, 30);
    settings.Uwbcx_setPar(66, 0.729);
    for (const int outside : {0, 101}) {
        // Numbers outside the table are ignored when set and read as 0.
        settings.Uwbcx_setPar(outside, 9);
        settings.Uwbcx_setParInLine(outside, 9);
        EXPECT_EQ(settings.Uwbcx_getPar(outside), 0);
    }
    EXPECT_EQ(settings.Uwbcx_getPar(8), 123);
    EXPECT_EQ(settings.Uwbcx_getPar(63), 12345);
    EXPECT_EQ(settings.Uwbcx_getPar(12), 5);
    EXPECT_EQ(settings.rows(), 30);
    // Parameters are kept as float, so the comparison needs the float nearest to 0.729.
    EXPECT_EQ(settings.Uwbcx_getPar(66), 0.729F);

    settings.Sbconf();
    const std::vector<std::string> lines = splitLines(os::readFile("bconf"));
    ASSERT_EQ(lines.size(), 35U);
    EXPECT_EQ(lines[4], "1 24 123 2 25 80") << "the rest of the line moves";
    EXPECT_EQ(lines[14], "80 6 7 12 0             Bild im Ausdruck") << "a word of the same length stays in place";
    EXPECT_EQ(lines[16], "12345");
    EXPECT_EQ(lines[5], "0") << "only the graphic window, the grid, 29 to 33 and 63 are written into their lines";
    EXPECT_EQ(lines[3], "   1.000");
}

TEST_F(ShippedPlot, ASquareIsDrawnSquareInEveryResolutionClass) {
    // The cell grids of the five classes, EGA to ZRES.
    for (const auto& [width, height] : {std::pair{640, 350}, {640, 475}, {800, 600}, {960, 750}, {1280, 1000}}) {
        const Rect screen{0, 0, width - 1, height - 1};
        window::Canvas shown{screen.size()};
        ScreenPlot plot(shown, screen, PlotSettings::Lbconf());
        Plotter& plotter = plot.plotter();
        // Columns 41 to 70 and rows 6 to 20.
        plotter.Metini({40, 10, 5, 5});
        plotter.Mwscal({0, 1, 0, 1});
        plotter.Msetco(19);
        plotter.Mwbox(1, 1, 0, 0, 1, 1);
        // At 640 x 350 the cells cover 240 by 210 pixels and the height limits the square; at 1280
        // x 1000 they cover 480 by 600 and the width does.
        const Rect cells{40 * width / 80, 5 * height / 25, 70 * width / 80 - 1, 20 * height / 25 - 1};
        const Rect square = inkOf(shown, screen);
        const std::string grid = std::to_string(width) + " x " + std::to_string(height);
        // Pixel edges are rounded separately on each side, so one pixel of difference is allowed.
        EXPECT_NEAR(square.width(), square.height(), 1) << grid;
        EXPECT_NEAR(square.width(), std::min(cells.width(), cells.height()), 2) << grid << ": as large as it fits";
        EXPECT_NEAR((square.left + square.right) / 2, (cells.left + cells.right) / 2, 1) << grid;
        EXPECT_NEAR((square.top + square.bottom) / 2, (cells.top + cells.bottom) / 2, 1) << grid;
    }
}

TEST_F(ShippedPlot, AHelpGraphicIsReducedInStepsAndStaysInItsWindow) {
    ScreenPlot plot(canvas, grid, PlotSettings::Lbconf());
    // 38.1 cm on a screen of 24 cm are reduced by 1.6, and so fill 635 pixels.
    os::writeFile("wide", "head\n0 0\n 1\n15 10\n 2\n0 150 0 100\n 140\n   7\n 4\n0 50\n 6\n150 50\n");
    // The blank before the name must not keep the file from being found. The line covers pixels 0
    // to 635, hence a width of 636.
    plot.showMetafile(" wide", {});
    EXPECT_EQ(ink().width(), 636);
    EXPECT_EQ(canvas.pixelAt({300, ink().top}), window::standardColour(0));

    // The line runs across the middle, so the pixel at the origin still has the background colour
    // and can be used to clear the canvas.
    canvas.fillRect(grid, canvas.pixelAt({}));
    os::writeFile("cross", "head\n0 0\n 4\n-900 90\n 6\n900 90\n 4\n120 -900\n 6\n120 900\n");
    // The window lists left column, bottom row, right column and top row: columns 11 to 20 and
    // rows 6 to 10. The lines run far beyond it and must be cut at pixels 80 to 159 and 70 to 139.
    plot.showMetafile("cross", {11, 10, 20, 6});
    EXPECT_EQ(ink(), (Rect{80, 70, 159, 139}));
    EXPECT_THROW(plot.showMetafile("missing", {}), Error);
}

TEST_F(ShippedPlot, TheDialogPlayerDrawsWhatItCanAndReportsTheRest) {
    os::writeFile("box", "head\n0 0\n 4\n0 0\n 6\nx\n 6\n240 180\n 9\n20 20 0\n 4\n9 9\n 8\n 1\n\x84\n");
    // False reports the unreadable record, but everything around it is drawn. A picture of 240 by
    // 180 in a space 240 by 90 is halved to 120 wide and centred, from 160 to 280.
    EXPECT_FALSE(drawMetafileInDialog(canvas, {100, 100, 340, 190}, "box"));
    EXPECT_EQ(ink(), (Rect{160, 100, 280, 190}));
    EXPECT_THAT(canvas.labels(), testing::ElementsAre("ä"));
    EXPECT_FALSE(drawMetafileInDialog(canvas, grid, "missing"));
    // An empty name means that there is nothing to draw, which is a success, unlike a file that is
    // missing.
    EXPECT_TRUE(drawMetafileInDialog(canvas, grid, ""));
}

} // namespace
} // namespace vx
