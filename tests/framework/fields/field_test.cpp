// Single fields: what keys, clicks and the clipboard do to a number or a text.
#include "base/code_page.h"
#include "base/error.h"
#include "base/text.h"
#include "framework/fields/edit_line.h"
#include "framework/fields/field.h"
#include "framework/fields/number_format.h"
#include "tests/support/console/console_test.h"

#include <cstring>

namespace vx {
namespace {

using enum FieldExit;

// Both fields start with a value, a different default and, for the number, a range of 0 to 10, so
// a result tells whether the typed, old or default value was taken. Numein and Alfein return the
// new value and leave the field as it is, so every case of a loop starts alike.
struct Field : test::ConsoleTest {
    NumberField number{
        .cell = {5, 10}, .format = "F6.2", .value = 3.5F, .defaultValue = 8, .minimum = 0, .maximum = 10};
    TextField text{.cell = {7, 10}, .length = 6, .text = "abc", .defaultText = "xyz"};
};

// Halves are rounded away from zero, 12.5 to 13 and -12.5 to -13. A value too wide for its format
// fills the field with stars. E12.4 shows 99999 with plain decimals and changes to an exponent at
// 1e5.
TEST(NumberFormat, ShowsValues) {
    const struct {
        const char* format;
        float value;
        const char* text;
    } cases[] = {{"I3", 12.5F, " 13"},
                 {"I3", -12.5F, "-13"},
                 {"f10.0", 7, "         7"},
                 {"I5", 1e30F, "*****"},
                 {"f6.2", 1.5F, "  1.50"},
                 {"E12.4", 99999, " 99999.000  "},
                 {"E12.4", 1e5F, "  0.1000E+06"},
                 {"E12.4", -1e5F, " -0.1000E+06"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat(c.format).show(c.value), c.text) << c.format;
}

TEST(NumberFormat, RefusesWhatDoesNotFit) {
    // F6.2 cannot take 1000 because 1000.00 needs seven columns. Width is not the only limit: 2e9
    // would fit the 19 columns of I19 and is refused all the same. I3 refuses 1e-3 as it does 2.5,
    // since neither is whole.
    for (const auto& [format, text] : {std::pair{"I5", "-9e9"},
                                       {"I19", "2e9"},
                                       {"F6.2", "1000"},
                                       {"F6.2", "1.2.3"},
                                       {"E12.4", "1e60"},
                                       {"I3", "2.5"},
                                       {"I3", "1e-3"}})
        EXPECT_EQ(NumberFormat(format).read(text), std::nullopt) << format << " " << text;
    // A malformed format throws on construction, unlike a refused text, which gives nullopt. The
    // braces are needed: with parentheses the statement would declare a variable called format.
    for (const char* format : {"", "I100", "A5", "F6", "F20.2", "F.2"})
        EXPECT_THROW(NumberFormat{format}, Error) << format;
}

TEST(NumberFormat, ReadsOnlyWhatIsWrittenAsANumber) {
    // Without its letter, an exponent would turn a slip such as "1-2" into 0.01.
    const struct {
        const char* text;
        // nullopt means refused. An empty text is not refused but read as 0, so the two have to be
        // told apart.
        std::optional<float> value;
    } cases[] = {{"1-2", std::nullopt}, {"1+3", std::nullopt}, {"2-", std::nullopt},    {"1E-2", 0.01F},
                 {"1,5", 1.5F},         {"-0.5D3", -500.0F},   {" 7 ", 7.0F},           {"", 0.0F},
                 {"1e+3", 1000.0F},     {"-.5", -0.5F},        {"1,5,3", std::nullopt}, {"e3", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat("F10.3").read(c.text), c.value) << '"' << c.text << '"';
    // Pasting must not be a way round the rule for a missing exponent letter.
    EXPECT_EQ(NumberFormat("F10.3").paste("1-2"), std::nullopt);
}

TEST(NumberFormat, ARefusalNamesWhatANumberOfThatSignMayHave) {
    // The minus sign takes a column: F6.2 holds 123.45 but only -12.34.
    const struct {
        const char* format;
        const char* text;
        // The reason depends on the room that the format leaves. In f8.6 the point and six
        // decimals take seven of eight columns, which leaves one digit. With a minus sign none is
        // left, so only numbers above -1 fit. I1 has no column for a sign at all and therefore
        // asks for a number not below 0.
        const char* reason;
    } cases[] = {
        {"F6.2", "-123.4", "Negative Zahl: höchstens 2 Stellen vor dem Komma"},
        {"F6.2", "1234.5", "Zahl mit höchstens 3 Stellen vor dem Komma erwartet"},
        {"I5", "-12345", "Negative ganze Zahl mit höchstens 4 Stellen erwartet"},
        {"I5", "123456", "Ganze Zahl mit höchstens 5 Stellen erwartet"},
        {"I3", "-100", "Negative ganze Zahl mit höchstens 2 Stellen erwartet"},
        {"I3", "1000", "Ganze Zahl mit höchstens 3 Stellen erwartet"},
        {"I2", "-10", "Negative ganze Zahl mit höchstens 1 Stelle erwartet"},
        {"I12", "-2e9", "Negative ganze Zahl mit höchstens 10 Stellen erwartet"},
        {"f8.6", "47.43", "Zahl mit höchstens 1 Stelle vor dem Komma erwartet"},
        {"f8.6", "-4.5", "Negative Zahl über -1 erwartet"},
        {"I1", "-5", "Ganze Zahl nicht kleiner als 0 erwartet"},
        {"F3.2", "-0.5", "Zahl nicht kleiner als 0 erwartet"},
        {"I3", "2.5", "Ganze Zahl erwartet"},
        {"F6.2", "1+3", "Zahl erwartet, etwa 1,5 oder 2,5E-3"},
        {"E12.4", "-1e60", "Die Zahl ist zu groß für dieses Feld"},
    };
    for (const auto& c : cases) {
        const NumberFormat format(c.format);
        EXPECT_EQ(format.read(c.text), std::nullopt) << c.format << " " << c.text;
        // read only tells that a text is refused; refusal works out the reason from the same text.
        EXPECT_EQ(format.refusal(c.text), c.reason) << c.format << " " << c.text;
    }
    // What the reasons promise fits.
    EXPECT_EQ(NumberFormat("F6.2").read("-12.34"), -12.34F);
    EXPECT_EQ(NumberFormat("I3").read("-99"), -99);
    // With its leading zero, -0.500000 would need nine columns. It fits the eight of f8.6 only as
    // -.500000.
    EXPECT_EQ(NumberFormat("f8.6").read("-0.5"), -0.5F);
}

TEST(EditLine, CtrlRightGoesBehindTheText) {
    for (const auto& [text, cursor] : {std::pair{"ab  ", 2}, {"    ", 0}, {"abcd", 3}}) {
        EditLine line(text, false);
        line.behindText();
        EXPECT_EQ(line.cursor(), cursor) << '"' << text << '"';
    }
}

TEST_F(Field, NumberKeys) {
    const struct {
        const char* keys;
        FieldExit exit;
        // Only Enter and "+" confirm what was typed or chosen, apart from Tab, which takes the
        // default. The arrow and page keys and Esc leave with the old value. The value is rounded
        // as it is shown, so 1.237 returns 1.24.
        float value;
        const char* shown;
        // A refused Enter beeps, restores the old text and stays in the field. Such cases
        // therefore need a second key to leave: in "11{Enter}{Enter}" the second Enter confirms
        // the restored 3.5.
        int beeps;
    } cases[] = {
        {"1,5{Enter}", Enter, 1.5F, "  1.50", 0},
        {"11{Enter}{Enter}", Enter, 3.5F, "  3.50", 1}, // beyond the maximum: restored
        {"1-2{Enter}{Enter}", Enter, 3.5F, "  3.50", 1},
        {"1e-2{Enter}", Enter, 0.01F, "  0.01", 0},
        {"7{Down}", Down, 3.5F, "  3.50", 0},
        {"7{Up}", Up, 3.5F, "  3.50", 0},
        {"7{PgDn}", PageDown, 3.5F, "  3.50", 0},
        {"7{PgUp}", PageUp, 3.5F, "  3.50", 0},
        {"7{Esc}", Escape, 3.5F, "  3.50", 0},
        {"7{Tab}", Enter, 8, "  8.00", 0},
        // "+" in place of the first character typed takes the default, also after a cursor key; after a character
        // it is part of the number.
        {"+", Enter, 8, "  8.00", 0},
        {"{Left}+", Enter, 8, "  8.00", 0},
        {"{Backspace}+", Enter, 8, "  8.00", 0},
        {"7+{Enter}{Esc}", Escape, 3.5F, "  3.50", 1},
        {"5e+0{Enter}", Enter, 5, "  5.00", 0},
        {"1.237{Enter}", Enter, 1.24F, "  1.24", 0},
        {"x2{Enter}", Enter, 2, "  2.00", 1},
        {"1.00009{Enter}", Enter, 1, "  1.00", 1}, // a seventh character replaces the sixth
        // The cursor stands on the last character, also behind it: Backspace deletes the one before.
        {"{Backspace}{Enter}", Enter, 3, "  3.00", 0},
        {"1.25{Backspace}6{Enter}", Enter, 1.6F, "  1.60", 0},
        {"9{Backspace}{Enter}", Enter, 9, "  9.00", 0},
        {"12.5{Left*2}{Backspace}{Enter}", Enter, 2.5F, "  2.50", 0},
        {"{Home}{Backspace}{Enter}", Enter, 3.5F, "  3.50", 1},
        // The first character typed clears the field, however the cursor was moved or the text edited before.
        {"{Left}7{Enter}", Enter, 7, "  7.00", 0},
        {"{Home}{Del}{Ins}7{Enter}", Enter, 7, "  7.00", 0},
        {"{Backspace}7{Enter}", Enter, 7, "  7.00", 0},
        {"{Left*2} {Enter}", Enter, 3, "  3.00", 0},
        {"{Right}", Down, 3.5F, "  3.50", 0},
        {"{Home}{Left}", Up, 3.5F, "  3.50", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The count runs on through the whole test, so each case compares the difference.
        const int beeps = user.beeps();
        // The keys are queued first and consumed by the call below. Too few of them would leave
        // the field waiting for input.
        user.keys(c.keys);
        const auto result = Numein(console, number);
        EXPECT_EQ(result.exit, c.exit);
        EXPECT_EQ(result.value, c.value);
        EXPECT_EQ(user.text(5, 10, 6), c.shown);
        EXPECT_EQ(user.beeps() - beeps, c.beeps);
    }
}

TEST_F(Field, PlusAfterACharacterIsPartOfTheNumber) {
    // A force with its old value as the default, as in a load case.
    const NumberField force{.cell = {5, 10}, .format = "F10.2", .value = -120, .defaultValue = -120};
    user.keys("1e+3{Enter}");
    EXPECT_EQ(Numein(console, force).value, 1000);
    EXPECT_EQ(user.text(5, 10, 10), "   1000.00");

    // The steps in the queue run in order while Numein reads it, so the first check sees the typed
    // text before Enter, and the second sees the message and the restored value after it.
    user.keys("1+3").then(textAt(5, 10, "       1+3")).keys("{Enter}").then([&] {
        EXPECT_EQ(trim(user.text(25, 14, 56)), "Zahl erwartet, etwa 1,5 oder 2,5E-3");
        EXPECT_EQ(user.text(5, 10, 10), "   -120.00");
    });
    // The refusal has kept Numein in the field, and Esc is what lets it return.
    user.keys("{Esc}");
    const auto refused = Numein(console, force);
    EXPECT_EQ(refused.exit, Escape);
    EXPECT_EQ(refused.value, -120);
}

TEST_F(Field, AWholeNumberFieldKeepsAPointAndRefusesIt) {
    // A share in per cent, as in a load case, must not take 2.5 as 25, nor an element number of two digits 1.5 as 15.
    const NumberField share{.cell = {5, 10}, .format = "f3.0", .value = 10, .minimum = 0, .maximum = 100};
    const NumberField element{.cell = {5, 10}, .format = "f2.0", .value = 2, .minimum = 1, .maximum = 99};
    // In the share, "2,5" fits the three columns, shows its comma as a point and beeps once, when
    // Enter refuses it. In the element the 5 finds both columns full. It is dropped and does not
    // replace the point, which would have made 15 of 1.5, so there are two beeps.
    const struct {
        const NumberField& field;
        const char* keys;
        const char* typed;
        const char* old;
        int beeps;
    } cases[] = {{share, "2,5", "2.5", " 10", 1}, {element, "1.5", "1.", " 2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const int beeps = user.beeps();
        // The typed text has to be looked at before Enter, because the refusal puts the old value
        // back in its place.
        user.keys(c.keys).then(textAt(5, 10, c.typed)).keys("{Enter}").then([&] {
            EXPECT_EQ(trim(user.text(25, 14, 56)), "Ganze Zahl erwartet");
            EXPECT_EQ(user.text(5, 10, static_cast<int>(std::strlen(c.old))), c.old);
        });
        user.keys("{Esc}");
        const auto refused = Numein(console, c.field);
        EXPECT_EQ(refused.exit, Escape);
        EXPECT_EQ(refused.value, c.field.value);
        EXPECT_EQ(user.beeps() - beeps, c.beeps); // the refusal, and the digit that found the field full
    }

    // A point alone is no reason to refuse: 2.0 is whole and is accepted as 2.
    user.keys("2.0{Enter}");
    EXPECT_EQ(Numein(console, share).value, 2);
}

TEST_F(Field, ARefusedValueIsExplainedUntilTheNextKey) {
    // Remembered before the message covers it, to show below that the line comes back unchanged.
    const std::string statusLine = user.row(25);
    number.format = "F6.1";
    number.minimum = 0.1F;
    number.maximum = 999.9F;
    // The mouse move after Enter must not clear the message; only the next key does. The limits
    // appear with a decimal comma, as a user would type them.
    user.keys("1000{Enter}").mouse(window::MouseAction::Move, 3, 3).then([&] {
        EXPECT_EQ(user.text(25, 14, 40), " Zahl zwischen 0,1 und 999,9 erwartet   ");
    });
    // The 5 that removes the message is also taken as input and is not lost.
    user.keys("5").then([&] { EXPECT_EQ(user.row(25), statusLine); }).keys("{Enter}");
    EXPECT_EQ(Numein(console, number).value, 5);
    EXPECT_EQ(user.beeps(), 1);
}

TEST_F(Field, ARefusalNamesTheRangeOrTheForm) {
    // Stands for an open end of the range. With one open end the message names the other limit;
    // with both open it describes the form the number must have.
    constexpr float none = numberLimit;
    const struct {
        const char* format;
        float minimum;
        float maximum;
        const char* keys;
        // A text that is no number or does not fit the format gets a reason about its form. 11 in
        // F6.2 fits, so there the range is the reason.
        std::string_view reason;
    } cases[] = {
        {"F6.2", 0, 10, "11", "Zahl zwischen 0 und 10 erwartet"},
        {"F6.2", 0, none, "-1", "Zahl nicht kleiner als 0 erwartet"},
        {"I3", -none, 99, "100", "Ganze Zahl nicht größer als 99 erwartet"},
        {"F6.2", -none, none, "1-2", "Zahl erwartet, etwa 1,5 oder 2,5E-3"},
        {"I3", -none, none, "1-2", "Ganze Zahl erwartet"},
        {"I5", -none, none, "9e9", "Ganze Zahl mit höchstens 5 Stellen erwartet"},
        {"I3", -none, none, "1234", "Ganze Zahl mit höchstens 3 Stellen erwartet"}, // not 124
        {"f8.6", -none, none, "47.43", "Zahl mit höchstens 1 Stelle vor dem Komma erwartet"},
        // A load case's force: the whole reason stands in the status line.
        {"f9.2", -none, none, "-123456", "Negative Zahl: höchstens 5 Stellen vor dem Komma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The check runs inside the Numein call below, while the message is still displayed, since
        // the queued Esc then ends the field.
        user.keys(std::string(c.keys) + "{Enter}").then([&] { EXPECT_EQ(trim(user.text(25, 14, 56)), c.reason); });
        user.keys("{Esc}");
        Numein(console, {.cell = {5, 10}, .format = c.format, .minimum = c.minimum, .maximum = c.maximum});
    }

    // One list serves both kinds of field: the number field compares with value and the text field
    // with code. With mustMatch set, 3 and XY are refused because no entry has them.
    const ChoiceList list{
        .entries = {{.text = " IPE ", .code = "IPE", .value = 1}, {.text = " HEA ", .code = "HEA", .value = 2}},
        .origin = {6, 10},
        .width = 5,
        .mustMatch = true};
    user.keys("3{Enter}").then([&] { EXPECT_EQ(trim(user.text(25, 14, 56)), "Wert aus der Liste erwartet"); });
    // The queue spans two calls. The leading Esc ends the number field, and XY is the first input
    // of the text field.
    user.keys("{Esc}XY{Enter}").then([&] { EXPECT_EQ(trim(user.text(25, 14, 56)), "Eintrag aus der Liste erwartet"); });
    user.keys("{Esc}");
    Numein(console, {.cell = {5, 10}, .format = "I3", .list = list});
    Alfein(console, {.cell = {5, 10}, .length = 3, .list = list});
}

TEST_F(Field, TextKeys) {
    // The cursor of a text starts on the first character, while in a number it starts on the last.
    // So in "{Backspace}{Right*2}{Backspace}" the first Backspace finds nothing to delete and
    // beeps; the second, on the c, deletes the b.
    const struct {
        const char* keys;
        const char* text;
        int beeps;
    } cases[] = {{"Tür+{Enter}", "Tür+  ", 0},
                 {"{Right}X{Enter}", "aXc   ", 0}, // after a cursor key a text is edited, not cleared
                 {"{Ins}{Right*2}{Del}{Enter}", " ac   ", 0},
                 {"{Backspace}{Right*2}{Backspace}{Enter}", "ac    ", 1},
                 {"1234567{Home}{Ins}{Enter}", "123457", 3},
                 {"{End}z{Enter}", "abc  z", 1},
                 {"q{Tab}", "xyz   ", 0},
                 {"q{Down}", "abc   ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const int beeps = user.beeps();
        user.keys(c.keys);
        // The value is held in the DOS code page and padded to the field's six characters, so it
        // is converted back before it is compared with the literal.
        EXPECT_EQ(fromDos(Alfein(console, text).value), c.text);
        EXPECT_EQ(user.text(7, 10, 6), c.text);
        EXPECT_EQ(user.beeps() - beeps, c.beeps);
    }
}

TEST_F(Field, PasteConfirmsTheField) {
    // The wider range lets 12.6 and -12.6 through, so that only the form of the pasted text
    // decides.
    number.minimum = -20;
    number.maximum = 20;
    // A whole-number field rounds a pasted 12.6 to 13, although it refuses a typed 2.5. Text that
    // is no plain number, such as "1,5 kN", leaves the old 3.5.
    for (const auto& [format, pasted, value] : {std::tuple{"F6.2", "1,5\r\n", 1.5F},
                                                {"F6.2", "1,5 kN", 3.5F},
                                                {"F6.2", "1 5", 3.5F},
                                                {"I3", "12.6", 13.0F},
                                                {"I3", "-12.6", -13.0F}}) {
        number.format = format;
        user.setClipboardText(pasted);
        // No Enter is queued: the paste itself has to end the field, also when the pasted text is
        // not accepted.
        user.keys("{Ctrl+v}");
        const auto result = Numein(console, number);
        EXPECT_EQ(result.exit, Enter);
        EXPECT_EQ(result.value, value) << pasted;
    }

    // The first call copies and is left with Esc, the second pastes. Träger has exactly the six
    // characters of the field, so no padding is expected.
    user.keys("Träger{Ctrl+c}{Esc}{Ctrl+v}");
    Alfein(console, text);
    EXPECT_EQ(Alfein(console, text).value, toDos("Träger"));
}

TEST_F(Field, OffersPasteWhenItReadsAKeyNotWhenTheClockTicks) {
    const auto pasteOffered = [&] { return user.menuItemEnabled(static_cast<int>(MenuCommand::Paste)); };
    // Filling the clipboard and letting the clock tick leave the menu item disabled. It is enabled
    // once the field reads a key, here the cursor key.
    user.then([&] {
            EXPECT_FALSE(pasteOffered());
            user.setClipboardText("7");
        })
        .idle()
        .then([&] { EXPECT_FALSE(pasteOffered()); })
        .keys("{Left}")
        .then([&] { EXPECT_TRUE(pasteOffered()); })
        .keys("{Esc}");
    EXPECT_EQ(Numein(console, number).exit, Escape);
}

TEST_F(Field, HelpAndSavingKeepWhatWasTyped) {
    useNumberedHelp();
    int saves = 0;
    shell.hooks().save = [&] { ++saves; };
    shell.menufont_enableSaveItem(true);
    number.help = {-7};
    // Saving and help interrupt one and the same input, "1", "." and "5". The first Enter closes
    // the help window; had it reached the field, the value would be 1 and not 1.5.
    user.keys("1{F11}.{F1}").expect("Text 7.").keys("{Enter}").idle().keys("5{Enter}");
    EXPECT_EQ(Numein(console, number).value, 1.5F);
    EXPECT_EQ(saves, 1);
    // The help item belongs to the field and is disabled again once the field is left.
    EXPECT_FALSE(shell.isEnabled(MenuCommand::Help));
}

TEST_F(Field, ClosingTheWindowAndSwitchingTheProjectAreEsc) {
    user.send(window::CloseEvent{});
    EXPECT_EQ(Numein(console, number).exit, Escape);
    // Both events end the field with Escape, so the caller can tell them apart only by this
    // request, which closing the window does not set.
    EXPECT_FALSE(console.takeProjectSwitch());

    shell.hooks().currentProject = [](bool) { return true; };
    shell.setProjectSwitchLock(false);
    user.keys("{F12}");
    EXPECT_EQ(Numein(console, number).exit, Escape);
    EXPECT_TRUE(console.takeProjectSwitch());
}

TEST_F(Field, Mouse) {
    // Of these three clicks on the status line only the one at column 73 leaves the field. The
    // click at column 78 is left for the next call.
    user.click(25, 5).then([&] { EXPECT_EQ(user.text(25, 4, 1), "."); }).click(25, 40).click(25, 73);
    EXPECT_EQ(Numein(console, number).exit, PageUp);
    user.click(25, 78);
    EXPECT_EQ(Numein(console, number).exit, PageDown);
    // A right click away from the field confirms what was typed, like Enter.
    user.keys("2").rightClick(3, 3);
    EXPECT_EQ(Numein(console, number).value, 2);

    // Pressing the left button outside the field returns the cell as the place to jump to, and the
    // caller has to find the field there.
    user.mouse(window::MouseAction::LeftDown, 9, 30);
    EXPECT_EQ(Numein(console, number).jump->cell, (Cell{9, 30}));
    // Dragging and releasing the button still held from the call before must not count as a new
    // click. The letter typed with Alt is returned as a capital.
    user.mouse(window::MouseAction::Drag, 9, 31).mouse(window::MouseAction::LeftUp, 9, 31).keys("{Alt+q}");
    EXPECT_EQ(Alfein(console, text).jump->hotLetter, 'Q'); // the held button did not click again
}

TEST_F(Field, CopiesBetweenFieldsOfOneKind) {
    // In this mode the call returns at once with Down, without a key in the queue, and takes the
    // field as the source. The next field has no value of its own here, so its 3.5 can only be the
    // copied one.
    console.maskState().mode = MaskMode::CopySource;
    EXPECT_EQ(Numein(console, number).exit, Down);
    user.keys("{Enter}");
    EXPECT_EQ(Numein(console, {.cell = {6, 10}, .format = "F4.1"}).value, 3.5F);
}

TEST_F(Field, WaitingEndsWithAKeyOrAClickButNotWithTheClock) {
    // Two of these events end a wait, the key and the right click, one for each call below. The
    // clock tick and the mouse move have to be passed over.
    user.idle().mouse(window::MouseAction::Move, 3, 3).keys("x").rightClick(4, 4);
    Lmtama(console);
    Lmtama(console);
}

} // namespace
} // namespace vx
