// The cell grid, the writers, the status line, the scroll bar and saved screens.
#include "base/code_page.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/scroll_bar.h"
#include "framework/screen/status_line.h"
#include "platform/os/files.h"
#include "platform/window/scripted.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using window::MouseAction;
using window::Rect;

// Colours are written 0xRRGGBB: navy has its 80 in the last byte, blue.
constexpr window::Colour black{0x000000};
constexpr window::Colour navy{0x000080};
constexpr window::Colour grey{0xC0C0C0};
constexpr window::Colour darkGrey{0x808080};
constexpr window::Colour white{0xFFFFFF};

/// Cells of 10 x 24 pixels.
class MaskScreen : public testing::Test {
protected:
    // Pixels count from 0 and cells from 1, so a cell starts at x = (column - 1) * 10, y = (row -
    // 1) * 24. Row 2, column 4 covers x 30 to 39 and y 24 to 47.
    window::Colour pixel(int x, int y) const { return user.canvas().pixelAt({x, y}); }

    window::ScriptedBackend user;
    Shell shell{{}, standardDisplay(2)};
    Screen screen{shell};
};

TEST(ScreenGeometry, TurnsCellsIntoPixelsAndBack) {
    // Cells are 8 x 14 here, so row 25 starts at 24 * 14 = 336, and 80 columns reach x = 639.
    EXPECT_EQ(ScreenGeometry{standardDisplay(0)}.Lmxypi({25, 1}, 80), (Rect{0, 336, 639, 349}));

    // A 640 x 475 area centred in 800 x 600 starts at 80, 62, the halved 125 being cut to 62. With
    // cells of 8 x 19, row 2, column 3 starts at 80 + 16 = 96, 62 + 19 = 81. A pixel outside the
    // area gives the nearest cell.
    const ScreenGeometry centred{{1, {800, 600}, {640, 475}}};
    EXPECT_EQ(centred.Lmxypi(CellRect{2, 3, 2, 4}), (Rect{96, 81, 127, 118}));
    EXPECT_EQ(centred.cellAt({96, 81}), (Cell{2, 3}));
    EXPECT_EQ(centred.cellAt({95, 80}), (Cell{1, 2}));
    EXPECT_EQ(centred.cellAt({799, -5}), (Cell{1, 80}));

    // Lengths scale from 640 x 350: 100 * 475 / 350 = 135.7 gives 136, and -2 * 800 / 640 = -2.5
    // gives -3, rounded away from zero.
    const ScreenGeometry scaled{{1, {800, 475}, {800, 475}}};
    EXPECT_EQ(scaled.dostoqw_scaleY(100), 136);
    EXPECT_EQ(scaled.dostoqw_scaleX(-2), -3);
}

// colour() counts from 1 and the standard table from 0, hence the index - 1.
TEST(ScreenColours, TheShippedSettingsHoldTheStandardTable) {
    const test::Sandbox sandbox;
    sandbox.addShippedData();
    const PlotSettings settings = PlotSettings::Lbconf();
    for (int index = 1; index <= colourCount; ++index)
        EXPECT_EQ(settings.colour(index), standardColours[index - 1]) << index;
}

// The texts stand side by side, so one that spilled over would spoil its neighbour or fill a gap.
// The first is cut to its seven cells, and " auf " and " ab " keep their blanks, which makes the
// wide gaps in the expected row.
TEST(ScreenText, StaysInItsCellsAtEveryResolution) {
    for (const int resolution : {0, 1, 2, 3, 4, 7}) {
        window::ScriptedBackend user;
        Shell shell({}, standardDisplay(resolution));
        Screen screen(shell);
        Fnw(screen, {2, 1}, 7, toDos("Träger, gekürzt"));
        Lmprin(screen, {2, 8}, 4, "1.5", fieldInk, TextSetting::Inset);
        Lmprin(screen, {2, 12}, 2, "-3", maskInk, TextSetting::Raised);
        Lmtief(screen, {2, 15}, 4, "box");
        Lmknoa(screen, {2, 20}, " auf ");
        Lmknoe(screen, {2, 25}, " ab ");
        EXPECT_EQ(user.row(2), "Träger,1.5 -3 box   auf  ab") << resolution;
    }
}

TEST_F(MaskScreen, TheCellWriterFillsItsBackgroundAndSparesTheStatusLine) {
    Lmprin(screen, {2, 2}, 2, "a", editInk);
    Lmprin(screen, {2, 4}, 2, "b", editInk, TextSetting::Inset);
    Lmprin(screen, {25, 2}, 5, "never", editInk);
    // The first text fills x 10 to 29 from y = 24. The inset one has x 30 to 49, but its corner
    // pixel at 30, 24 stays grey, while 49, 25 is filled.
    EXPECT_EQ(pixel(29, 24), navy);
    EXPECT_EQ(pixel(30, 24), grey);
    EXPECT_EQ(pixel(49, 25), navy);
    EXPECT_EQ(pixel(50, 25), grey);
    EXPECT_EQ(user.canvas().textColourAt(2, 2), white);
    EXPECT_EQ(user.row(25), "");
}

// Strokes are lines through the middle of the cell, not letters, so the row reads as two blanks
// and an "a". The corner runs down from x = 5, the bar crosses at y = 12, and left of the corner,
// at x = 2, nothing is drawn.
TEST_F(MaskScreen, BoxCharactersCanBeStrokes) {
    screen.setBoxStrokes(true);
    Fnw(screen, {1, 1}, 3, toDos("┌─a"));
    EXPECT_EQ(user.row(1), "  a");
    EXPECT_EQ(pixel(5, 23), black);
    EXPECT_EQ(pixel(19, 12), black);
    EXPECT_EQ(pixel(2, 12), grey);
}

TEST_F(MaskScreen, AWindowIsLitFromTheTopLeftAndCastsAShadow) {
    Fnw(screen, {3, 3}, 7, "beneath");
    Lmfens(screen, {2, 2, 3, 10}); // pixels 10,24 to 109,95
    EXPECT_EQ(user.row(3), "");
    EXPECT_EQ(pixel(10, 50), white);
    // Inside the frame the light is reversed: the inner line is dark on the left, at 14, and light
    // on the right, at 105.
    EXPECT_EQ(pixel(14, 50), darkGrey);
    EXPECT_EQ(pixel(105, 50), white);
    // The shadow reaches past the right and lower edges, 109 and 95, but starts further in than x
    // = 15 below the window.
    EXPECT_EQ(pixel(119, 104), darkGrey);
    EXPECT_EQ(pixel(15, 100), grey);
}

TEST_F(MaskScreen, TheStatusLineIsDrawnOnceAndTheMaskAreaClearedOnRequest) {
    Inimsk(screen);
    EXPECT_EQ(user.text(25, 14, 12) + user.text(25, 71, 10), " Position :  [«]  [»] ");

    Lmtief(screen, {25, 27}, 43, "Pos 1");
    Fnw(screen, {24, 1}, 4, "mask");
    // Writing this word sets a request and reading it gives the mouse button, so the -2 does not
    // come back. With -2 the mask area is kept; with 0 it is cleared. In both cases the status
    // line and its "Pos 1" stay.
    Lmgpma(screen, MaskWord::ButtonOrRequest, -2);
    Eas_statusLine(screen);
    EXPECT_EQ(user.row(24), "mask");
    EXPECT_EQ(Lmgpma(screen, MaskWord::ButtonOrRequest), 0) << "reading gives the mouse button";

    Lmgpma(screen, MaskWord::ButtonOrRequest, 0);
    Eas_statusLine(screen);
    EXPECT_EQ(user.row(24), "");
    EXPECT_EQ(user.text(25, 27, 5), "Pos 1");
}

TEST_F(MaskScreen, TheClockShowsALabelOnceAndRedrawsOnlyWhenItChanges) {
    const auto clock = [&] { return user.text(25, 2, 10); };
    setClockMode(screen, ClockMode::Computing);
    EXPECT_EQ(clock(), " BERECHNG ");
    Lmtime(screen, {2001, 2, 3, 9, 5, 7});
    EXPECT_EQ(clock(), " 09:05:07 ");
    // Hour and minute differ from the time shown but the second is again 7, and the display stays
    // as it was. Below, the same time as the first is drawn anew because the clock mode has
    // changed.
    Lmtime(screen, {2001, 2, 3, 11, 11, 7});
    EXPECT_EQ(clock(), " 09:05:07 ");
    screen.maskState().clockMode = ClockMode::Date;
    Lmtime(screen, {2001, 2, 3, 9, 5, 7});
    EXPECT_EQ(clock(), "03.02.2001");
}

TEST_F(MaskScreen, ADraggedThumbStaysBetweenTheArrows) {
    const ScrollBar bar{40, 5, 15};
    Lmbalk_scrollBar(screen, bar, 6);
    user.mouse(MouseAction::LeftDown, 6, 40).mouse(MouseAction::Drag, 9, 60).idle();
    // The check runs in the middle of the script, because Lmbalk_drag() returns only at the
    // release. Row 9 then shows the grey thumb, though the pointer has left the bar's column.
    user.then([&] { EXPECT_EQ(pixel(400, 8 * 24 + 12), grey); });
    user.mouse(MouseAction::Drag, 22, 40).mouse(MouseAction::LeftUp, 22, 40);
    // Takes the press out of the script first; the drag follows on from it.
    shell.pollWindowEvent();
    // The bar spans rows 5 to 15 with an arrow at each end, so a pointer at row 22 leaves the
    // thumb at 14.
    EXPECT_EQ(Lmbalk_drag(screen, bar, 6), 14);
    user.finish();
    EXPECT_EQ(pixel(400, 8 * 24 + 12), darkGrey);
    EXPECT_EQ(pixel(400, 13 * 24 + 12), grey);
}

TEST_F(MaskScreen, SavesNestAndComeBackInOrder) {
    Fnw(screen, {1, 1}, 4, "mask");
    {
        const auto outer = Sarewin(screen);
        Fnw(screen, {1, 1}, 6, "window");
        {
            const SavedScreen inner(screen, screen.geometry().Lmxypi({1, 2}, 2));
            Fnw(screen, {1, 1}, 4, "LIST");
        }
        // "LIST" over "window" gives "LISTow"; the inner save held only columns 2 and 3, so "in"
        // returns there and the rest stays.
        EXPECT_EQ(user.row(1), "LinTow");
    }
    EXPECT_EQ(user.row(1), "mask");
}

TEST_F(MaskScreen, AWindowSlotLeavesNoFileBehind) {
    const test::Sandbox sandbox;
    // Files of these names already exist, so a slot has to cope with them. The two Sarewin() calls
    // take the first two names and remove each at the end of its scope; the SavedScreen takes
    // none, so the third file survives.
    for (const char* name : {"window1.tmp", "window2.tmp", "window3.tmp"})
        os::writeFile(name, "left over");
    {
        const auto outer = Sarewin(screen);
        {
            const auto inner = Sarewin(screen);
            const SavedScreen list(screen, screen.geometry().Lmxypi({1, 2}, 2));
        }
        EXPECT_FALSE(os::exists("window2.tmp"));
        EXPECT_TRUE(os::exists("window1.tmp"));
    }
    EXPECT_FALSE(os::exists("window1.tmp"));
    EXPECT_TRUE(os::exists("window3.tmp")) << "no third slot was open";
}

} // namespace
} // namespace vx
