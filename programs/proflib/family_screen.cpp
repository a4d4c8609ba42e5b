// The family screen: the list of the families on the left, the words of the current one on the right.
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/status_line.h"
#include "programs/proflib/screens.h"
#include "programs/proflib/window_parts.h"

namespace vx {
namespace {

// Runs the screen where a family is picked, created or deleted and its words are set. One form
// holds the name field with its list, the buttons to delete and add a family, and a column of word
// buttons. Presses edit the work copy directly and the word buttons look up their state there, so
// the screen keeps no edits of its own. The word buttons of a standard family are disabled, and a
// click on one is answered from the recorded areas.
constexpr int listMask = 22;
constexpr int wordsMask = 23;
constexpr int newFamilyMask = 34;

/// Lines of `captionMask`.
enum Caption { Delete = 1, FirstSwitch = 5, SecondSwitch = 6, NewFamily = 7, FirstKind = 9, Plus = 21, Minus = 22 };

constexpr HelpTopic familyHelp{-10};
constexpr HelpTopic newFamilyHelp{-41};

constexpr Cell listOrigin{8, 15};
// From row 8 these fill rows 8 to 20; with one line above and below, the framed list ends at row
// 21, just above `buttonRow`.
constexpr int visibleFamilies = 13;
/// The list with its frame and scroll bar.
constexpr CellRect listArea{listOrigin.row - 1, listOrigin.column - 1, visibleFamilies + 2, 16};
constexpr int buttonRow = 22;
constexpr int wordColumn = 42;
constexpr int wordWidth = 33;
constexpr RemovalWindow removalWindow{.area = {10, 22, 6, 26}, .mask = 35, .nameCell = {11, 36}};

/// Asks for the name of a new family, and creates it. False when the user gives up.
bool Prutil_newFamily(Console& console, WorkCopy& copy) {
    const auto image = Sarewin(console);
    openWindow(console, {6, 12, 6, 20}, newFamilyMask);
    TextField field{.cell = {9, 17}, .length = FamilyName::width, .help = newFamilyHelp};
    for (;;) {
        const auto name = Alfein(console, field);
        if (name.exit == FieldExit::Escape)
            return false;
        // An exit other than Enter or Escape blanks the field and asks again, so a name is taken
        // from Enter alone.
        field.text = name.exit == FieldExit::Enter ? name.value : "";
        if (isBlank(field.text))
            continue;
        if (!findFamily(copy.library(), field.text)) {
            copy.addFamily(field.text);
            return true;
        }
        refuse(console, EditorMessage::NameTaken);
    }
}

class FamilyScreen {
public:
    FamilyScreen(Console& console, WorkCopy& copy) : console_(console), copy_(copy) {}

    void run();

private:
    using WordTest = std::function<bool(const FamilyWords&)>;

    TextItem familyField();
    void addWordButtons();
    void addWordButton(int row, int caption, int hotPosition, const WordTest& isSet, std::function<Next()> press);
    Next clickedElsewhere(const Jump& jump) const;

    Next setKind(ShapeKind kind);
    Next toggle(std::int16_t FamilyWords::*word);
    Next setSign(std::int16_t sign);
    Next Prutil_deleteFamily();
    Next addFamily();

    Console& console_;
    WorkCopy& copy_;
    const CurrentMask captions_ = loadMask(editorMasks, captionMask);
    Form form_;
    // Filled along with the word buttons, one area for each; `clickedElsewhere` searches it.
    std::vector<CellRect> wordAreas_;
};

void FamilyScreen::run() {
    Eas_statusLine(console_);
    openWindow(console_, fullWindow, listMask);
    rdmsk(console_, editorMasks, wordsMask);
    Lmtief(console_, {buttonRow, 30}, 7, "");

    // Assigned before the items are added, since this replaces the whole form. The callbacks
    // capture `this`, so the screen must outlive the run.
    form_ = {.display = [this] { Lmfill(console_, listArea); }, // the list may have become shorter
             .jumped = [this](const Jump& jump) { return clickedElsewhere(jump); },
             .pageHelp = familyHelp,
             .pageRoutes = {{FieldExit::Up, Next::stay()}}};
    // Goes in first, as `addFamily` returns to it as item 0 when no family was created.
    form_.add(familyField());
    form_.add(Button{{buttonRow, 5}, padded(captions_.msktxt(Delete), 6), 3, [this] { return Prutil_deleteFamily(); }});
    form_.add(Button{{buttonRow, 11}, padded(captions_.msktxt(NewFamily), 18), 7, [this] { return addFamily(); }});
    addWordButtons();
    runForm(console_, form_);
}

TextItem FamilyScreen::familyField() {
    // Read afresh at each call, so value and default follow the current family after a choice, a
    // deletion or an addition.
    const auto name = [this] { return familyName(copy_); };
    return {.field = {.cell = {6, 16}, .length = FamilyName::width, .help = familyHelp},
            .value = name,
            .commit =
                [this](const std::string& typed) {
                    const std::optional<std::size_t> place = findFamily(copy_.library(), typed);
                    if (place)
                        copy_.chooseFamily(*place);
                    // An unknown name changes nothing and holds the input in the field.
                    return Next::stayIf(!place);
                },
            .defaultValue = name,
            .list =
                [this] {
                    ChoiceList list = familyChoices(copy_.library(), listOrigin, visibleFamilies);
                    list.inMask = true;
                    return list;
                }};
}

void FamilyScreen::addWordButtons() {
    const auto addSwitch = [this](int row, int caption, int hotPosition, std::int16_t FamilyWords::*word) {
        addWordButton(
            row, caption, hotPosition, [word](const FamilyWords& words) { return words.*word != 0; },
            [this, word] { return toggle(word); });
    };
    const auto addKind = [this](int number) {
        const auto kind = static_cast<ShapeKind>(number);
        // The number gives row and caption line alike: kind 2 stands in row 11 with caption 11.
        // Numbers must stay below 10, as row 19 belongs to the signs.
        addWordButton(
            9 + number, FirstKind + number, 6, [kind](const FamilyWords& words) { return words.kind == kind; },
            [this, kind] { return setKind(kind); });
    };
    const auto addSign = [this](int row, int caption, std::int16_t sign) {
        addWordButton(
            row, caption, 2, [sign](const FamilyWords& words) { return words.sign == sign; },
            [this, sign] { return setSign(sign); });
    };
    addSwitch(5, FirstSwitch, 3, &FamilyWords::firstSwitch);
    addSwitch(6, SecondSwitch, 4, &FamilyWords::secondSwitch);
    // Relies on the kinds counting from 0 without gaps and on `Z` being the last; a kind behind it
    // would get no button.
    for (int number = 0; number <= static_cast<int>(ShapeKind::Z); ++number)
        addKind(number);
    addSign(19, Minus, -1);
    addSign(20, Plus, 1);
}

void FamilyScreen::addWordButton(int row, int caption, int hotPosition, const WordTest& isSet,
                                 std::function<Next()> press) {
    // The same cell and width as the button below, so that a click anywhere on a disabled button
    // is recognised.
    wordAreas_.push_back({row, wordColumn, 1, wordWidth});
    form_.add(Button{.cell = {row, wordColumn},
                     .label = padded(captions_.msktxt(caption), wordWidth),
                     .hotPosition = hotPosition,
                     .press = std::move(press),
                     .down = [this, isSet] { return copy_.family() && isSet(copy_.family()->header.words); },
                     .enabled = [this] { return !copy_.inStandardFamily(); }});
}

/// The buttons of a standard family's words are deaf; a click on one is told why.
Next FamilyScreen::clickedElsewhere(const Jump& jump) const {
    const bool onWord = std::ranges::any_of(wordAreas_, [&](CellRect area) { return jump.hits(area); });
    return onWord ? refuse(console_, EditorMessage::StandardFamily) : Next::stay();
}

Next FamilyScreen::setKind(ShapeKind kind) {
    if (!copy_.family())
        return Next::stay();
    // The kind is fixed once the family has a profile; even choosing the present kind again is
    // then refused.
    if (!copy_.family()->profiles.empty())
        return refuse(console_, EditorMessage::FamilyHasProfiles);
    copy_.familyWords().kind = kind;
    return Next::stay();
}

Next FamilyScreen::toggle(std::int16_t FamilyWords::*word) {
    if (!copy_.family())
        return refuse(console_, EditorMessage::NoFamily);
    std::int16_t& value = copy_.familyWords().*word;
    // 0 becomes |0 - 1| = 1, and 1 becomes 0. The cast brings the `int` result back to the word's
    // type.
    value = static_cast<std::int16_t>(std::abs(value - 1));
    return Next::stay();
}

Next FamilyScreen::setSign(std::int16_t sign) {
    // Without a family the press is ignored in silence, unlike in `toggle`. The sign buttons
    // compare with the stored value, so setting one releases the other.
    if (copy_.family())
        copy_.familyWords().sign = sign;
    return Next::stay();
}

Next FamilyScreen::Prutil_deleteFamily() {
    if (!copy_.family())
        return refuse(console_, EditorMessage::NoFamily);
    // The delete button is not disabled for a standard family as the word buttons are, so the
    // refusal has to come from here.
    if (copy_.inStandardFamily())
        return refuse(console_, EditorMessage::StandardFamilyStays);
    if (confirmRemoval(console_, removalWindow, familyName(copy_)))
        copy_.removeFamily();
    return Next::pageButton();
}

Next FamilyScreen::addFamily() {
    // Tested before the name is asked for, so that nobody types one that could not be stored.
    if (!copy_.hasRoomForFamily())
        return refuse(console_, EditorMessage::Full);
    return Prutil_newFamily(console_, copy_) ? Next::pageButton() : Next::item(0);
}

} // namespace

void Stkat1(Console& console, WorkCopy& copy) {
    // Taken before the screen draws, and held until its run has ended.
    const auto image = Sarewin(console);
    FamilyScreen(console, copy).run();
}

} // namespace vx
