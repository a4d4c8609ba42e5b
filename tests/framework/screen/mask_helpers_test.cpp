// The hit tests of the last mouse event, and the kept field places.
#include "framework/screen/mask_helpers.h"
#include "platform/window/scripted.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Cell and pixel are set independently and need not agree: the cell tests leave the pixel at its
// default, and the pixel tests pass an empty cell.
MaskState eventAt(MaskMode mode, int button, Cell cell, window::Point pixel = {}) {
    MaskState state;
    state.mode = mode;
    state.mouseButton = button;
    state.eventCell = cell;
    state.mouse = pixel;
    return state;
}

// A hit needs a pending jump, a pressed button and a cell within the area. The first two cases lie
// inside the area and still give NoEvent, since the mode is looked at before the place. The other
// misses step one cell over each edge: the last row is 5 + 3 - 1 = 7, so row 8 is outside.
TEST(MouseHits, TakeAClickInsideTheCellsOnly) {
    constexpr CellRect area{5, 10, 3, 4}; // rows 5 to 7, columns 10 to 13
    const struct {
        MaskState state;
        MouseHit expected;
    } cases[] = {
        {eventAt(MaskMode::Normal, 1, {6, 11}), MouseHit::NoEvent},
        {eventAt(MaskMode::Idle, 1, {6, 11}), MouseHit::NoEvent},
        {eventAt(MaskMode::Jump, 1, {5, 10}), MouseHit::Inside},
        {eventAt(MaskMode::Jump, 1, {7, 13}), MouseHit::Inside}, // the last row and column
        {eventAt(MaskMode::Jump, 2, {7, 10}), MouseHit::Inside}, // the right button
        {eventAt(MaskMode::Jump, 1, {8, 10}), MouseHit::Outside},
        {eventAt(MaskMode::Jump, 1, {4, 10}), MouseHit::Outside},
        {eventAt(MaskMode::Jump, 1, {6, 14}), MouseHit::Outside},
        {eventAt(MaskMode::Jump, 1, {6, 9}), MouseHit::Outside},
        {eventAt(MaskMode::Jump, 0, {6, 11}), MouseHit::Outside},       // a hot key: no button
        {eventAt(MaskMode::CopySource, 1, {6, 11}), MouseHit::Outside}, // pending, but no jump
    };
    // The mode, button and cell go into the message, because the cases share one loop and a
    // failure would not show which of them it was.
    for (const auto& [state, expected] : cases)
        EXPECT_EQ(Mys_cellHit(state, area), expected) << static_cast<int>(state.mode) << " " << state.mouseButton << " "
                                                      << state.eventCell.row << "," << state.eventCell.column;
}

// Unlike the cell test, button 0 counts as a hit here, so a jump without a click is taken too. The
// far edges are inclusive: 100 + 20 - 1 = 119 is inside and 120 is not.
TEST(MouseHits, TakeAnEventInsideThePixelsWhateverTheButton) {
    const window::Rect area = window::Rect::at({100, 50}, {20, 10}); // x 100 to 119, y 50 to 59
    const struct {
        MaskState state;
        MouseHit expected;
    } cases[] = {
        {eventAt(MaskMode::Normal, 1, {}, {110, 55}), MouseHit::NoEvent},
        {eventAt(MaskMode::Jump, 1, {}, {100, 50}), MouseHit::Inside},
        {eventAt(MaskMode::Jump, 1, {}, {119, 59}), MouseHit::Inside},
        {eventAt(MaskMode::Jump, 0, {}, {110, 55}), MouseHit::Inside},
        {eventAt(MaskMode::Jump, 1, {}, {120, 55}), MouseHit::Outside},
        {eventAt(MaskMode::Jump, 1, {}, {110, 60}), MouseHit::Outside},
        {eventAt(MaskMode::Jump, 1, {}, {99, 49}), MouseHit::Outside},
        {eventAt(MaskMode::CopyTarget, 1, {}, {110, 55}), MouseHit::Outside},
    };
    for (const auto& [state, expected] : cases)
        EXPECT_EQ(Mys_pixelHit(state, area), expected)
            << static_cast<int>(state.mode) << " " << state.mouse.x << "," << state.mouse.y;
}

// The state is in Normal mode without a button, so the pixel is given whether or not an event is
// pending. The two values differ, so that swapped axes would show.
TEST(MouseHits, GiveThePixelOfTheLastEventAlongEachAxis) {
    const MaskState state = eventAt(MaskMode::Normal, 0, {}, {321, 123});
    EXPECT_EQ(Rio(state, Axis::X), 321);
    EXPECT_EQ(Rio(state, Axis::Y), 123);
}

// The fixture is built anew for each test. The backend is declared before the shell and the shell
// before the screen, so each outlives what is built after it.
struct FieldSlots : testing::Test {
    /// Puts the mask state where a window would find it: at a field, after a click elsewhere, showing the date.
    void enterField(Cell field) {
        // A reference, so that the changes land in the screen's own state, which Savepos() reads
        // and writes.
        MaskState& state = screen.maskState();
        state.targetCell = field;
        state.mode = MaskMode::Normal;
        state.eventCell = {12, 40};
        state.clockMode = ClockMode::Date;
    }

    window::ScriptedBackend user;
    Shell shell{{}, standardDisplay(0)};
    Screen screen{shell};
};

// Uses the first and the last slot, and moves to a third field before restoring, so that a cell
// left over from the state cannot pass for a restored one. Mode Jump, event cell 0, 0 and clock
// mode Time come from the restore itself: the state had Normal, 12, 40 and Date when the field was
// stored.
TEST_F(FieldSlots, BringTheStoredFieldBackAsAJumpToIt) {
    enterField({7, 12});
    Savepos(screen, SaveposMode::Store, 1);
    enterField({9, 30});
    Savepos(screen, SaveposMode::Store, fieldSlotCount);
    enterField({20, 5});

    Savepos(screen, SaveposMode::Restore, 1);
    const MaskState& state = screen.maskState();
    EXPECT_EQ(state.targetCell, (Cell{7, 12}));
    EXPECT_EQ(state.mode, MaskMode::Jump);
    EXPECT_EQ(state.eventCell, (Cell{0, 0}));
    EXPECT_EQ(state.clockMode, ClockMode::Time);

    // The reference taken above still names the live state, so it shows the second restore as
    // well.
    Savepos(screen, SaveposMode::Restore, fieldSlotCount);
    EXPECT_EQ(state.targetCell, (Cell{9, 30}));
}

// Slots 0 and 6 lie just outside the range, and the last pair joins a good slot with a mode value,
// 3, that is neither Store nor Restore. Slot 2 holds 7, 12 while the state is at 20, 5, so a wrong
// restore would move the target cell.
TEST_F(FieldSlots, IgnoreAnotherSlotOrMode) {
    enterField({7, 12});
    Savepos(screen, SaveposMode::Store, 2);
    enterField({20, 5});
    for (const auto& [mode, slot] : {std::pair{SaveposMode::Restore, 0}, std::pair{SaveposMode::Restore, 6},
                                     std::pair{SaveposMode::Store, 0}, std::pair{static_cast<SaveposMode>(3), 2}}) {
        Savepos(screen, mode, slot);
        const MaskState& state = screen.maskState();
        EXPECT_EQ(state.targetCell, (Cell{20, 5})) << slot;
        EXPECT_EQ(state.mode, MaskMode::Normal) << slot;
        EXPECT_EQ(state.clockMode, ClockMode::Date) << slot;
    }
    // Had one of the ignored calls stored into slot 2, it would now give 20, 5.
    Savepos(screen, SaveposMode::Restore, 2);
    EXPECT_EQ(screen.maskState().targetCell, (Cell{7, 12}));
}

} // namespace
} // namespace vx
