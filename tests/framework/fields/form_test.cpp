// The form runner: where the cursor goes, and what is stored on the way.
#include "base/code_page.h"
#include "framework/fields/form.h"
#include "tests/support/console/console_test.h"

namespace vx {
namespace {

/// Positive numbers on rows 3, 4 and 5; the middle one can be switched off with a button.
struct ThreeFields : test::ConsoleTest {
    ThreeFields() {
        for (int index = 0; index < 3; ++index)
            form.add(NumberItem{.field = {.cell = {3 + index, 10}, .format = "I3"},
                                .value = [=, this] { return values[index]; },
                                .commit =
                                    [=, this](float typed) {
                                        if (typed > 0)
                                            values[index] = typed;
                                        return Next::stayIf(typed <= 0);
                                    },
                                .shown = [=, this] { return index != 1 || middle; }});
        form.add(Button{.cell = {8, 10}, .label = " Mitte ", .hotPosition = 3, .press = [this] {
                            middle = !middle;
                            return Next::stay();
                        }});
    }

    NumberItem& field(int index) { return std::get<NumberItem>(form.items[index]); }

    std::array<float, 3> values{1, 2, 3};
    bool middle = true;
    Form form;
};

TEST_F(ThreeFields, KeysMoveTheCursor) {
    const struct {
        const char* keys;
        Cell cursor;
    } cases[] = {{"{Up}", {3, 10}},          {"{PgUp}", {3, 10}},         {"{Enter}{Down}", {5, 10}},
                 {"{Down*2}{Up}", {4, 10}},  {"{Down*2}{PgUp}", {3, 10}}, {"0{Enter}", {3, 10}},
                 {"{Down*5}", {25, 76}},     {"{PgDn}{Up}", {5, 10}},     {"{PgDn}{PgUp}", {3, 10}},
                 {"{Down}{Alt+x}", {4, 10}}, {"{PgDn}{Alt+i}", {25, 76}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        user.keys(c.keys).then(cursorAt(c.cursor.row, c.cursor.column)).keys("{Esc}");
        EXPECT_EQ(runForm(console, form), FieldExit::Escape);
    }
}

TEST_F(ThreeFields, OnlyAcceptedValuesAreStored) {
    user.keys("-4{Enter}").then(textAt(3, 10, "  1")).keys("7{Enter}8{Down}9{Enter}{Enter}");
    EXPECT_EQ(runForm(console, form), FieldExit::Enter);
    EXPECT_EQ(values, (std::array{7.0F, 2.0F, 9.0F}));
}

TEST_F(ThreeFields, HiddenFieldsAreClearedAndPassedOver) {
    user.keys("{Down}{Alt+i}").then(cursorAt(5, 10)).then(textAt(4, 10, "   ")).keys("{Up}").then(cursorAt(3, 10));
    user.click(4, 11).then(cursorAt(3, 10)).click("Mitte").click(4, 11).then(cursorAt(4, 10)).keys("{Esc}");
    runForm(console, form);
}

TEST_F(ThreeFields, TheCheckGuardsEveryWayForward) {
    form.check = [&] { return values[2] > 5 ? Next::forward() : Next::item(2).offering(6.0F); };
    form.fieldRoutes = {{FieldExit::PageUp, Next::finish()}};
    user.keys("{PgDn*2}").then(cursorAt(5, 10)).keys("{Up}{PgUp}").then(cursorAt(5, 10));
    user.keys("{Up}").then(textAt(5, 10, "  3")).click(25, 78).then(textAt(5, 10, "  6")).keys("{Enter}").click(25, 78);
    EXPECT_EQ(runForm(console, form), FieldExit::PageDown);
}

TEST_F(ThreeFields, PageUpMayLeave) {
    form.pageUpLeaves = true;
    user.keys("{Down}{PgUp}").then(cursorAt(3, 10)).keys("{PgUp}");
    EXPECT_EQ(runForm(console, form), FieldExit::PageUp);
}

TEST_F(ThreeFields, AClickTogglesYesNo) {
    float flag = 0;
    form.add(NumberItem{.field = {.cell = {6, 10}, .format = "I1", .yesNo = true},
                        .value = [&] { return flag; },
                        .commit = [&](float typed) { return flag = typed, Next::forward(); }});
    user.click(6, 10).then(textAt(6, 10, "J")).click(6, 10).then(textAt(6, 10, "N")).keys("{Esc}");
    runForm(console, form);
}

TEST_F(ThreeFields, ABoundFieldIsAButton) {
    struct Binding : LoadBinding {
        int number = 0;
        int id() const override { return number; }
        void inspect() override { number = 0; }
        std::optional<TransferredValue> choose() override { return TransferredValue{BindingKind::FrozenCopy, 2}; }
        void bind(BindingKind kind) override { number = kind == BindingKind::LiveLink ? 12 : -3; }
    } binding;
    field(1).field.binding = &binding;
    shell.menufont_enableMenuItem(true, MenuCommand::LoadTransfer);
    user.keys("{Down}{Ctrl+l}").then(textAt(4, 10, " Ü3")).keys("{Up}").then(cursorAt(3, 10));
    user.click(4, 11).then(cursorAt(4, 10)).then(textAt(4, 10, "  2")).keys("{Esc}");
    runForm(console, form);
}

} // namespace
} // namespace vx
