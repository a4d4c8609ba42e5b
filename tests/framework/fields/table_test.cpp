// The table editor: growing, shrinking, scrolling.
#include "framework/fields/table.h"
#include "tests/support/console/console_test.h"

#include <numeric>

namespace vx {
namespace {

using window::MouseAction;

/// Up to 12 rows of a non-negative y (column 8) and a z (column 14); four of them show, from screen row 6 on.
/// The scroll bar runs from row 3 to row 10 in column 30.
struct PointTable : test::ConsoleTest {
    PointTable() {
        useNumberedHelp();
        console.mask().begin();
        console.mask().take({.parameters = {3, 2, 1, 30, 4}, .lines = {"Nr    y     z"}});
        table = {.layout = tabelle_frame(console, console.mask()),
                 .maxRows = 12,
                 .rowCount = [this] { return static_cast<int>(y.size()); },
                 .insert = [this](int row) { y.insert(y.begin() + row, 0), z.insert(z.begin() + row, 0); },
                 .remove = [this](int row) { y.erase(y.begin() + row), z.erase(z.begin() + row); },
                 .buttons = {" Raus ", " Einf. ", -31, -33, -32}};
        table.add(NumberColumn{.field = {.cell = {0, 8}, .format = "I4"},
                               .value = [this](int row) { return y.at(row); },
                               .commit =
                                   [this](int row, float typed) {
                                       if (typed >= 0)
                                           y.at(row) = typed;
                                       return Next::stayIf(typed < 0);
                                   }});
        table.add(NumberColumn{.field = {.cell = {0, 14}, .format = "I4"},
                               .value = [this](int row) { return z.at(row); },
                               .commit = [this](int row, float typed) { return z.at(row) = typed, Next::forward(); }});
    }

    /// Rows with y = 101, 102 ...
    void fill(int count) {
        y.resize(count);
        z.resize(count);
        std::iota(y.begin(), y.end(), 101.0F);
    }

    std::vector<float> y, z;
    Table table;
};

TEST_F(PointTable, TheEmptyRowAddsRows) {
    user.keys("-1{Enter}7{Down}").then([&] { EXPECT_TRUE(y.empty()); }); // refused, then not confirmed
    user.keys("{Up}1{Enter}2{Enter}{Tab}4{Enter}5{Enter}{Tab}")
        .then(cursorAt(9, 8))
        .then(textAt(9, 4, " 4     0      "));
    user.keys("{Up}").then(cursorAt(8, 14)).keys("{PgDn}{Enter}");
    EXPECT_EQ(tabelle_run(console, table), FieldExit::PageDown);
    EXPECT_EQ(y, (std::vector<float>{1, 1, 5}));
    EXPECT_EQ(z, (std::vector<float>{2, 4, 4}));
}

TEST_F(PointTable, KeysScrollTheWindow) {
    fill(11);
    user.keys("{Down*8}").then(cursorAt(9, 8)).then(textAt(6, 4, " 2   102"));
    user.keys("{Down*14}9{Enter}{Enter}").then(cursorAt(25, 76)).then(textAt(9, 4, "12     9")); // full: no empty row
    user.keys("{Up}").then(cursorAt(9, 14)).keys("{Up*8}").then(textAt(6, 4, " 8   108"));
    user.keys("{PgUp}").then(cursorAt(6, 8)).then(textAt(6, 4, " 1   101")).keys("{Up}{PgUp}");
    EXPECT_EQ(tabelle_run(console, table), FieldExit::PageUp);
}

TEST_F(PointTable, DeleteAndInsert) {
    fill(11);
    user.click(7, 15).keys("{Alt+e}").then(cursorAt(7, 8)).then(textAt(8, 4, " 3   102"));
    user.click("Einf.").expect("Text 32.").keys("{Enter}{Alt+a}{Alt+a}").then(textAt(7, 4, " 2   103"));
    user.keys("{Down*18}{Alt+a}").expect("Text 31.").keys("{Enter}{Alt+e}").expect("Text 33.").keys("{Enter}");
    user.keys("{Up}{Alt+a}").then(textAt(9, 4, "10     0      ")).keys("{Esc}");
    EXPECT_EQ(tabelle_run(console, table), FieldExit::Escape);
    EXPECT_EQ(y, (std::vector<float>{101, 103, 104, 105, 106, 107, 108, 109, 110}));
}

TEST_F(PointTable, TheScrollBar) {
    fill(12);
    user.click(7, 9).click(10, 30).then(textAt(6, 8, " 102")).then(cursorAt(7, 8));
    user.click(9, 30).then(textAt(6, 8, " 105"));
    user.mouse(MouseAction::LeftDown, 7, 30).mouse(MouseAction::Drag, 15, 30).mouse(MouseAction::LeftUp, 15, 30);
    user.then(textAt(9, 8, " 112")).mouse(MouseAction::LeftDown, 3, 30).idle(20).mouse(MouseAction::LeftUp, 3, 30);
    user.then(textAt(6, 8, " 101")).keys("5{Enter}{Esc}");
    tabelle_run(console, table);
    EXPECT_EQ(y[1], 5);
}

TEST_F(PointTable, RowButtonsAFieldAboveAndTheCheck) {
    fill(6);
    std::vector<int> pressed;
    table.add(ButtonColumn{20, " Loch ", 2, [&](int row) { return pressed.push_back(row), Next::stay(); }});
    table.form.add(TextItem{.field = {.cell = {2, 8}, .length = 5}});
    table.form.check = [&] { return Next::toRow(5, 1); };
    user.then(cursorAt(2, 8)).keys("{Down}{PgUp}{Down*3}{Alt+l}").click(8, 21).then(cursorAt(8, 8));
    user.keys("{PgUp}").then(cursorAt(2, 8)).keys("{PgDn*2}").then(cursorAt(9, 14)).keys("{Alt+l}{Esc}");
    tabelle_run(console, table);
    EXPECT_EQ(pressed, (std::vector{1, 2, 5}));
}

TEST_F(PointTable, SurvivesAnyUser) {
    struct Done {};
    fill(8);
    user.random(7, 3000).then([] { throw Done{}; });
    EXPECT_THROW(for (;;) tabelle_run(console, table), Done);
    EXPECT_LE(y.size(), 12U);
}

} // namespace
} // namespace vx
