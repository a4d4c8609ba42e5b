// Mask 6: what the lists are to hold. Every button is a text line of the mask; line 1 has the hot letter A, and so on.
#include "framework/fields/form.h"
#include "framework/lists/table_layout.h"
#include "framework/masks/help_boxes.h"
#include "framework/masks/masks.h"
#include "framework/screen/status_line.h"
#include "programs/input/input_masks.h"

namespace vx {
namespace {

// Lets the user choose which value lists, pictures and result tables are to be printed, and stores
// the answers as option words. Two groups of choices, for the value lists and for the input
// picture, drive the switches below them through followChoices, while the result switches are
// toggled one by one. Buttons take their text and hot letter from a running line counter, so the
// order in which run creates them has to match the lines of the mask. The form can be left forward
// only if the input picture or a value list of the current kind is on.
constexpr int frameMask = 91;
constexpr int thinMask = 90;
constexpr int solidMask = 95;
constexpr int stressHeadingMask = 92;
constexpr HelpTopic help{-63};
constexpr int nothingToPrint = -48;

constexpr int buttonWidth = 32;
constexpr int hotPosition = 31;
constexpr int leftColumn = 7;
constexpr int rightColumn = 43;
constexpr int firstChoiceRow = 9;
// Up to four choices fill rows 9 to 12 and up to three boxes rows 15 to 17, which keeps them clear
// of the results from row 19 on.
constexpr int firstBoxRow = 15;

// The choices that leave the switches to their own buttons.
constexpr int listsOneByOne = 4;
constexpr int pictureOneByOne = 3;

constexpr std::array solidLists{Option::ConcreteValueList, Option::SteelValueList, Option::IdealValueList};
constexpr std::array thinLists{Option::ThinValueList};

/// A switch for the results, the same for both kinds of section.
struct ResultSwitch {
    Option word;
    Cell cell;
    bool needsStresses;
    // On is stored as off + 1. The extent of the stress list therefore alternates between 1 and 2,
    // the other switches between 0 and 1.
    int off = 0; ///< one less than on
};

constexpr int firstResultLine = 11;
constexpr std::array<ResultSwitch, 9> resultSwitches{{
    {Option::SectionPictures, {20, leftColumn}, false},
    {Option::Explanations, {21, leftColumn}, false},
    {Option::ExtraTables, {22, leftColumn}, false},
    {Option::CutLineTables, {23, leftColumn}, true},
    {Option::NormalStressList, {19, rightColumn}, true},
    {Option::ShearStressList, {20, rightColumn}, true},
    {Option::StressListExtent, {21, rightColumn}, true, 1},
    {Option::NormalStressPictures, {22, rightColumn}, true},
    {Option::ShearStressPictures, {23, rightColumn}, true},
}};

/// Sets the switches as the two choices say.
void followChoices(InputOptions& options) {
    // A reference, so the correction for thin-walled sections below is written back to the
    // options.
    std::int32_t& lists = options[Option::ValueListChoice];
    if (options.isSolid()) {
        // Choice 1 turns on the ideal list alone, 2 all three and 3 none. Choice 4 is left out, so
        // that the user's own switches survive.
        if (lists >= 1 && lists < listsOneByOne)
            for (const Option list : solidLists)
                options.set(list, lists == 2 || (lists == 1 && list == Option::IdealValueList));
    } else {
        // "None" and "one by one" may be left from a solid section.
        lists = lists == 3 ? 2 : lists == listsOneByOne ? 1 : lists;
        if (lists == 1 || lists == 2)
            options.set(Option::ThinValueList, lists == 1);
    }
    if (const int picture = options[Option::PictureChoice]; picture == 1 || picture == 2)
        options.set(Option::InputPicture, picture == 1);
}

class OutputMask {
public:
    explicit OutputMask(const InputState& state) : console_(state.console), options_(state.input.options) {}

    FieldExit run();

private:
    std::span<const Option> lists() const {
        // The spans point to constants with static storage, so they stay valid after the return.
        return options_.isSolid() ? std::span<const Option>(solidLists) : thinLists;
    }
    Button nextButton(Cell cell);
    void addChoices(Option word, int count, int column);
    Button Qs_m6os_checkBox(Cell cell, Option word, int off = 0);
    void addBoxes(std::span<const Option> words, int column, Option choice, int oneByOne);
    Next check() const;

    Console& console_;
    InputOptions& options_;
    Form form_;
    int line_ = 0; // of the button made last
};

FieldExit OutputMask::run() {
    Eas_statusLine(console_);
    // The kind may have changed since the choices were made, so the words are brought into line
    // before any button shows them.
    followChoices(options_);
    rdmsk(console_, solidMaskFile, frameMask);
    Lmtum2(console_, Mxxx(console_));
    if (options_.withStresses())
        rdmsk(console_, solidMaskFile, stressHeadingMask);
    rdmsk(console_, solidMaskFile, options_.isSolid() ? solidMask : thinMask);

    form_ = {.check = [this] { return check(); }, .pageUpLeaves = true, .pageHelp = help};
    addChoices(Option::ValueListChoice, options_.isSolid() ? listsOneByOne : 2, leftColumn);
    addBoxes(lists(), leftColumn, Option::ValueListChoice, listsOneByOne);
    addChoices(Option::PictureChoice, 2, rightColumn);
    // The temporary array lives until the call returns. That is enough, because each box captures
    // its own copy of the word.
    addBoxes(std::array{Option::InputPicture}, rightColumn, Option::PictureChoice, pictureOneByOne);
    line_ = firstResultLine - 1;
    for (const ResultSwitch& each : resultSwitches) {
        // The box is made even if it is not added, because making it advances the line counter.
        // Otherwise Explanations and the rest would change letters with the stress switch.
        const Button box = Qs_m6os_checkBox(each.cell, each.word, each.off);
        if (options_.withStresses() || !each.needsStresses)
            form_.add(box);
    }
    return runForm(console_, form_);
}

Button OutputMask::nextButton(Cell cell) {
    const char letter = static_cast<char>('A' + line_++);
    return {cell, padded(padded(msktxt(console_, line_), hotPosition - 1) + letter, buttonWidth), hotPosition};
}

void OutputMask::addChoices(Option word, int count, int column) {
    for (int choice = 1; choice <= count; ++choice) {
        Button button = nextButton({firstChoiceRow + choice - 1, column});
        button.down = [=, this] { return options_[word] == choice; };
        button.press = [=, this] {
            options_[word] = choice;
            // Updates the switches at once, so the boxes below the group show the effect of the
            // new choice.
            followChoices(options_);
            return Next::stay();
        };
        form_.add(button);
    }
}

Button OutputMask::Qs_m6os_checkBox(Cell cell, Option word, int off) {
    Button button = nextButton(cell);
    button.down = [=, this] { return options_[word] == off + 1; };
    button.press = [=, this] {
        // A value that is neither on nor off counts as off, so the first press turns the switch
        // on.
        options_[word] = options_[word] == off + 1 ? off : off + 1;
        return Next::stay();
    };
    return button;
}

/// The switches under a group of choices. They only show what follows from the choice, unless that is `oneByOne`.
void OutputMask::addBoxes(std::span<const Option> words, int column, Option choice, int oneByOne) {
    int row = firstBoxRow;
    for (const Option word : words) {
        Button box = Qs_m6os_checkBox({row++, column}, word);
        box.enabled = [=, this] { return options_[choice] == oneByOne; };
        form_.add(box);
    }
}

Next OutputMask::check() const {
    // Only the lists of the current kind count. IdealValueList, which is on by default, does not
    // let a thin-walled section pass.
    if (options_[Option::InputPicture] != 0 ||
        std::ranges::any_of(lists(), [this](Option list) { return options_[list] != 0; }))
        return Next::forward();
    Pomoc_help(console_, nothingToPrint);
    return Next::pageButton();
}

} // namespace

FieldExit Qs_m6os(const InputState& state) {
    // The callbacks of the form hold a pointer to this temporary, which lives until run has
    // returned.
    return OutputMask(state).run();
}

} // namespace vx
