// Choice lists, as their fields show them.
#include "base/text.h"
#include "framework/fields/field.h"
#include "framework/lists/list_view.h"
#include "tests/support/console/console_test.h"

namespace vx {
namespace {

using window::MouseAction;

struct List : test::ConsoleTest {
    /// The names "N01", "N02" ... from row 8, column 30, ten at a time; the scroll bar is in column 36.
    static ChoiceList numbered(int count) {
        std::vector<std::string> names;
        for (int number = 1; number <= count; ++number)
            names.push_back((number < 10 ? "N0" : "N") + std::to_string(number));
        return nameList(names, {8, 30}, 6, 10);
    }

    TextField text{.cell = {5, 10}, .length = 8};
    NumberField number{.cell = {5, 10}, .format = "I2", .value = 2, .list = numbered(4)};
};

TEST_F(List, KeysWalkAPopUpAndLeaveAtItsEnds) {
    Pulloe(number.list, 'N', 0b0100);
    user.expect("N04").keys("{Down}{Enter}");
    EXPECT_EQ(Numein(console, number).value, 4);
    EXPECT_FALSE(user.shows("N04"));

    user.keys("{Down*2}");
    const auto result = Numein(console, number);
    EXPECT_EQ(result.exit, FieldExit::Down);
    EXPECT_EQ(result.value, 2);
}

TEST_F(List, InTheMaskItWrapsAndStays) {
    number.list.setListWord(-3);
    showField(console, number);
    EXPECT_TRUE(user.shows("N04"));
    user.keys("{Up*2}{Enter}x93");
    EXPECT_EQ(Numein(console, number).value, 4);
    EXPECT_EQ(Numein(console, number).value, 3); // a digit chooses at once
    EXPECT_TRUE(user.shows("N04"));
}

TEST_F(List, ADisabledEntryLosesItsValueInATextListAndItsMarkInAnyOther) {
    for (const char type : {'S', 'N'}) {
        std::set<int> marks{1, 2};
        text.list = numbered(4);
        text.list.mode = ListMode::Marks;
        text.list.entries[1].marked = text.list.entries[2].marked = true;
        text.list.onMark = [&](int entry, bool marked) {
            marked ? void(marks.insert(entry)) : void(marks.erase(entry));
        };
        Pulloe(text.list, type, 0b0101);
        const bool textList = type == 'S';
        EXPECT_EQ(text.list.entries[0].value, textList ? 0 : 1) << type;
        EXPECT_EQ(text.list.entries[1].value, 2) << type;
        EXPECT_EQ(text.list.entries[2].value, textList ? 0 : 3) << type;
        // The owner of the marks learns that a disabled entry is no longer chosen, and a click cannot mark it again.
        user.keys("{Down}{Enter}").click(10, 31).keys("{Esc}");
        Alfein(console, text);
        EXPECT_EQ(marks, textList ? std::set{2} : std::set<int>{}) << type;
    }
}

TEST_F(List, TypingOverridesTheHighlight) {
    user.mouse(MouseAction::Move, 8, 31).keys("27{Enter}");
    EXPECT_EQ(Numein(console, number).value, 27);
}

TEST_F(List, MustMatchRefusesStrangersAndDisabledEntries) {
    number.list.setListWord(11);
    Pulloe(number.list, 'N', 0b0100);
    user.keys("9{Enter}3{Enter}").click(10, 31).click(11, 31);
    EXPECT_EQ(Numein(console, number).value, 4);
    EXPECT_EQ(user.beeps(), 2);
}

TEST_F(List, TabAndPlusTakeADisabledDefaultNoMoreThanTyping) {
    // A table hands the previous row's value on as the default, which this row's list may have disabled.
    number.list.setListWord(11);
    number.defaultValue = 3;
    Pulloe(number.list, 'N', 0b0100);
    for (const char* keys : {"3{Enter}", "{Tab}", "+"}) {
        SCOPED_TRACE(keys);
        const int beeps = user.beeps();
        user.keys(keys).then([&] {
            EXPECT_EQ(trim(user.text(25, 14, 56)), "Wert aus der Liste erwartet");
            EXPECT_EQ(user.text(5, 10, 2), " 2");
        });
        user.keys("{Esc}");
        const auto refused = Numein(console, number);
        EXPECT_EQ(refused.exit, FieldExit::Escape);
        EXPECT_EQ(refused.value, 2);
        EXPECT_EQ(user.beeps() - beeps, 1);
    }

    number.defaultValue = 4;
    user.keys("{Tab}");
    EXPECT_EQ(Numein(console, number).value, 4);
}

TEST_F(List, TypingFindsNames) {
    const std::vector<std::string> names{"L50x50", "L50x5", "IPE80"};
    text.list = nameList(names, {8, 30}, 10, 10);
    for (const auto& [mustMatch, keys, taken] : {std::tuple{true, "l50x5{Enter}", "L50x5"},
                                                 {true, "ip{Enter}", "IPE80"},
                                                 {true, "HEA{Enter}L{Enter}", "L50x50"},
                                                 {false, "IPE{Enter}", "IPE"}}) {
        text.list.mustMatch = mustMatch;
        user.keys(keys);
        EXPECT_EQ(trimRight(Alfein(console, text).value), taken);
    }
}

TEST_F(List, ComesFromAMask) {
    CurrentMask mask;
    mask.begin();
    mask.take({.type = GroupType::List,
               .parameters = {8, 30, 2, 12, 11, 201},
               .lines = {padded(" Beton      BET", 80), padded(" Loch       LOCH", 80)}});
    text.list = rdpull(mask, 1);
    user.then(textAt(9, 30, " Loch")).keys("lo{Enter}");
    EXPECT_EQ(Alfein(console, text).value, "LOCH    ");
    EXPECT_TRUE(rdpull(mask, 11).entries.empty());
    EXPECT_EQ(user.messages().size(), 1U);
}

TEST_F(List, YesNo) {
    const NumberField field{.cell = {5, 10}, .format = "f1.0", .yesNo = true};
    user.then(textAt(5, 10, "N")).keys("5j").then(textAt(5, 10, "J")).keys("{Enter}").click("JA");
    EXPECT_EQ(Numein(console, field).value, 1);
    EXPECT_EQ(Numein(console, field).value, 1);
    EXPECT_EQ(user.beeps(), 1);
}

TEST_F(List, Scrolls) {
    text.list = numbered(40);
    text.text = "N12";
    user.then(textAt(17, 31, "N12"));                 // the field's value is in view
    user.click(16, 36).then(textAt(8, 31, "N08"));    // below the thumb: half a page
    user.click(17, 36).then(textAt(8, 31, "N09"));    // the arrow: one line
    user.mouse(MouseAction::LeftDown, 8, 36).idle(6); // held: repeats after a pause
    user.mouse(MouseAction::LeftUp, 8, 36).then(textAt(8, 31, "N06"));
    user.mouse(MouseAction::LeftDown, 11, 36).mouse(MouseAction::Drag, 20, 36).mouse(MouseAction::LeftUp, 20, 36);
    user.then(textAt(17, 31, "N40")).keys("{Up}").then(textAt(8, 31, "N30")).click(9, 31);
    EXPECT_EQ(Alfein(console, text).value, "N31     ");
}

TEST_F(List, MarksSurviveScrolling) {
    std::set<int> marks{1};
    text.list = numbered(40);
    text.list.mode = ListMode::Marks;
    text.list.entries[1].marked = true;
    text.list.onMark = [&](int entry, bool marked) { marked ? void(marks.insert(entry)) : void(marks.erase(entry)); };
    user.keys("{Down}{Enter}{Down*20}{Enter}{Up*21}{Enter}").then(textAt(12, 31, "N06")).click(12, 31).keys("{Esc}");
    EXPECT_EQ(Alfein(console, text).exit, FieldExit::Enter);
    EXPECT_EQ(marks, (std::set{0, 5, 21}));
}

TEST(ListThumb, StaysInsideItsTrack) {
    for (int visible = 3; visible <= maxVisibleEntries; ++visible)
        for (const int total : {visible + 1, 40, 1000}) {
            const int track = (visible - 2) * 14;
            const Thumb last = listThumb(track, 14, total - visible, visible, total);
            EXPECT_EQ(listThumb(track, 14, 0, visible, total).top, 0);
            EXPECT_EQ(last.top + last.height, track);
            EXPECT_GE(last.height, 14);
        }
}

} // namespace
} // namespace vx
