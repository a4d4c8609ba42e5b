// The editor's main screen: the 24 values of the current profile, each a mantissa and a power of ten.
#include "base/format.h"
#include "framework/fields/number_format.h"
#include "framework/masks/masks.h"
#include "framework/positions/current_position.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "programs/proflib/model/values.h"
#include "programs/proflib/screens.h"
#include "programs/proflib/window_parts.h"

#include <cmath>

namespace vx {
namespace {

// Shows the current profile and lets the user change it. `run` draws the masks, builds a form of
// 24 mantissa fields followed by the buttons, and leaves the control to `runForm`, which calls
// back into the handlers. These read and change the work copy, the one place where the values
// live; the fields and `display` fetch them from there afresh. An entered mantissa is checked,
// stored and shown, and then its power is asked for. The way the form is left, together with
// `printing_`, decides what the caller is told.
constexpr int titleMask = 1;
constexpr int frameMask = 21;
constexpr int labelMask = 24;
constexpr int mainCaptionMask = 112;

constexpr int topRow = 4;
constexpr int buttonRow = 23;
constexpr int mantissaWidth = 8;
constexpr const char* mantissaFormat = "f8.6";
constexpr int symbolWidth = 3;
constexpr int symbolOffset = 5; ///< left of the mantissa

constexpr HelpTopic pageHelp{-40};
// Value n has topic -44 - (n - 1), so V24 ends at -67.
constexpr int firstValueHelp = -44; ///< the other 23 follow, counting down

/// The value that is a radius, but a width in a channel.
constexpr int channelWidth = 19;

// Numbers run along the rows, and a row of values takes two screen rows: V5 stands in row 9,
// column 35, and V24 in row 21, column 59.
Cell mantissaCell(int number) {
    constexpr int firstRow = 7;
    constexpr int columns[valuesPerRow] = {10, 35, 59};
    return {firstRow + 2 * ((number - 1) / valuesPerRow), columns[(number - 1) % valuesPerRow]};
}

/// The values are the form's first items.
Next toValue(int number) {
    // Form items count from 0 and values from 1. This holds because `run` adds the values before
    // any button.
    return Next::item(number - 1);
}

/// When an installed file (a mask, a format, the font) fails what a value or a button opens, the user is told which,
/// and the main screen goes on: the work copy holds every change made so far.
void goOnAfterFaults(Form& form) {
    // The step is copied into the wrapper, so the wrapped function can replace the one it was made
    // from. The open parameter list serves both `commit`, which gets the typed number, and
    // `press`, which gets nothing. Exceptions other than `Error` pass through.
    const auto guarded = [](auto step) {
        return [step](const auto&... typed) {
            try {
                return step(typed...);
            } catch (const Error& error) {
                showError(error.what());
                return Next::stay();
            }
        };
    };
    for (FormItem& item : form.items) {
        if (auto* value = std::get_if<NumberItem>(&item))
            value->commit = guarded(value->commit);
        else if (auto* button = std::get_if<Button>(&item))
            button->press = guarded(button->press);
    }
}

class MainScreen {
public:
    MainScreen(Console& console, WorkCopy& copy) : console_(console), copy_(copy) {}

    EditorExit run();

private:
    // Without a profile a value reads as 0, which splits into mantissa 0 and power 0, so the
    // screen can be drawn before anything is chosen.
    float value(int number) const { return copy_.profile() ? shownValue(copy_.profile()->values, number) : 0; }
    bool isChannelWidth(int number) const;
    std::string symbol(int number) const;
    std::optional<int> valueUnderCursor() const;
    std::optional<EditorMessage> whyUnchangeable() const;

    NumberItem valueField(int number);
    void addButtons(Form& form);
    void display() const;
    void Stkat2_showValue(int number, Ink ink) const;

    Next takeMantissa(int number, float mantissa);
    void store(int number, float shown);
    void editPower(int number);
    std::optional<Next> Stkat2_checkSelection();
    std::optional<Next> checkComplete();

    Next openFamilies();
    Next openProfiles();
    Next copyValues();
    Next changePower();
    Next sketch();
    Next print();

    Console& console_;
    WorkCopy& copy_;
    const CurrentMask captions_ = loadMask(editorMasks, captionMask);
    const CurrentMask mainCaptions_ = loadMask(editorMasks, mainCaptionMask);
    const CurrentMask symbols_ = loadMask(editorMasks, powerMask);
    // Kept as a member because `editPower` draws it again. Its caption is read from `captions_`,
    // so it must be declared after that mask.
    const Button powerButton_{{buttonRow, 10}, padded(captions_.msktxt(8), 10), 3, [this] { return changePower(); }};
    // Tells a request to print from an ordinary leaving with Enter, which `run` would report as
    // `Save`.
    bool printing_ = false;
};

EditorExit MainScreen::run() {
    Eas_statusLine(console_);
    for (const int mask : {titleMask, frameMask, labelMask})
        rdmsk(console_, editorMasks, mask);
    Lmknop(console_, {topRow, 30}, " TYP ", 0, false);

    Form form{.pageHelp = pageHelp};
    form.display = [&] {
        display();
        // Set again at each display, because a family may have been chosen or removed since the
        // last one.
        form.pageRoutes[FieldExit::Up] = copy_.family() ? Next::back() : Next::stay();
    };
    for (int number = 1; number <= shownValueCount; ++number)
        form.add(valueField(number));
    addButtons(form);
    // Wraps the items present at this moment, so it has to follow the last `add` and precede
    // `runForm`.
    goOnAfterFaults(form);
    const FieldExit exit = runForm(console_, form);
    return printing_ ? EditorExit::Print : exit == FieldExit::Escape ? EditorExit::Escape : EditorExit::Save;
}

bool MainScreen::isChannelWidth(int number) const {
    // The family is tested before its header is read; without one, V19 keeps the symbol from the
    // mask.
    return number == channelWidth && copy_.family() && copy_.family()->header.words.kind == ShapeKind::Channel;
}

std::string MainScreen::symbol(int number) const {
    return isChannelWidth(number) ? "b1" : std::string(trimRight(columns(symbols_.msktxt(number), 1, symbolWidth)));
}

std::optional<int> MainScreen::valueUnderCursor() const {
    // Just the exact cell of a mantissa counts; with the cursor target anywhere else there is no
    // value.
    for (int number = 1; number <= shownValueCount; ++number)
        if (mantissaCell(number) == console_.maskState().targetCell)
            return number;
    return std::nullopt;
}

// Gives the first obstacle in the order family, profile, standard family, or nothing when the
// profile may be changed.
std::optional<EditorMessage> MainScreen::whyUnchangeable() const {
    if (!copy_.family())
        return EditorMessage::NoFamily;
    if (!copy_.profile())
        return EditorMessage::NoProfile;
    return copy_.inStandardFamily() ? std::optional(EditorMessage::StandardProfile) : std::nullopt;
}

NumberItem MainScreen::valueField(int number) {
    // The field handles the mantissa alone; the power is kept apart and joined again in
    // `takeMantissa`. In a standard family the field is not shown, and the values appear through
    // `display` in the mask's ink.
    const auto mantissa = [this, number] { return Lesebib_splitValue(value(number)).mantissa; };
    return {.field = {.cell = mantissaCell(number), .format = mantissaFormat, .help = {firstValueHelp - (number - 1)}},
            .value = mantissa,
            .commit = [this, number](float typed) { return takeMantissa(number, typed); },
            .defaultValue = mantissa,
            .shown = [this] { return !copy_.inStandardFamily(); }};
}

void MainScreen::addButtons(Form& form) {
    const auto add = [&](Cell cell, int width, const std::string& caption, int hotPosition,
                         Next (MainScreen::*press)()) {
        form.add(Button{cell, padded(caption, width), hotPosition, [this, press] { return (this->*press)(); }});
    };
    add({topRow, 3}, 13, mainCaptions_.msktxt(1), 8, &MainScreen::openFamilies);
    add({topRow, 40}, 19, mainCaptions_.msktxt(2), 8, &MainScreen::openProfiles);
    add({buttonRow, 3}, 7, captions_.msktxt(3), 2, &MainScreen::copyValues);
    form.add(powerButton_);
    add({buttonRow, 20}, 15, mainCaptions_.msktxt(3), 9, &MainScreen::sketch);
    add({buttonRow, 71}, 8, mainCaptions_.msktxt(4), 2, &MainScreen::print);
}

void MainScreen::display() const {
    const ProfileFamily* family = copy_.family();
    Lmtief(console_, {topRow, 17}, 12, ' ' + familyName(copy_));
    Lmtief(console_, {topRow, 36}, 3,
           family ? formatted("(1X,I1,1X)", static_cast<int>(family->header.words.kind)) : "");
    Lmtief(console_, {topRow, 60}, 18, ' ' + profileName(copy_));
    // Speaks up when writing back would not keep the profile as it stands, not whenever a value is
    // missing.
    const std::optional<int> missing = copy_.missingValueAtWriteBack();
    Lmtief(console_, {buttonRow, 36}, 34, missing ? formatted(mainCaptions_.format(5), symbol(*missing)) : "");

    // V19 changes its symbol with the kind of family, so the symbol is written at each display.
    // Its mantissa is in row 19, column 10, and the symbol starts in column 5.
    const Cell widthCell = mantissaCell(channelWidth);
    Fnw(console_, {widthCell.row, widthCell.column - symbolOffset}, symbolWidth, symbol(channelWidth));
    for (int number = 1; number <= shownValueCount; ++number)
        Stkat2_showValue(number, copy_.inStandardFamily() ? maskInk : fieldInk);
}

void MainScreen::Stkat2_showValue(int number, Ink ink) const {
    constexpr std::string_view timesTen = "*10";
    constexpr int partWidth = 3;
    const auto [mantissa, power] = Lesebib_splitValue(value(number));
    // For V1 the mantissa starts in column 10, `*10` in column 18 and the raised power in column
    // 21.
    const auto [row, column] = mantissaCell(number);
    Lmseti(console_, {row, column}, NumberFormat(mantissaFormat).show(mantissa), ink);
    Lmseti(console_, {row, column + mantissaWidth}, timesTen, maskInk);
    Lmprin(console_, {row, column + mantissaWidth + partWidth}, partWidth, std::to_string(power), maskInk,
           TextSetting::Raised);
}

Next MainScreen::takeMantissa(int number, float mantissa) {
    // The typed mantissa goes with the power the value has now: where 250 stands as 0.25 and 3,
    // typing 0.5 gives 500.
    const int power = Lesebib_splitValue(value(number)).power;
    const std::optional<float> entered = Lesebib_joinValue({mantissa, power});
    // A mantissa of 1 or more moves to a higher power when split again, so at `largestPower` it is
    // refused even if single precision could hold it.
    if (!entered || (std::abs(mantissa) >= 1 && power >= largestPower))
        return refuse(console_, EditorMessage::ValueTooLarge);
    if (const auto instead = Stkat2_checkSelection())
        return *instead;
    // A profile is certain from here on, and with it a family, since `WorkCopy::profile` gives
    // nothing without one.
    if (Stkat2_valueMissing(number, *entered, copy_.family()->header.words.kind)) {
        // The messages count down with the value's number: V3 has the one two below
        // `FirstValueMissing`.
        const auto usual = EditorMessage{static_cast<int>(EditorMessage::FirstValueMissing) - (number - 1)};
        return refuse(console_, isChannelWidth(number) ? EditorMessage::ChannelWidthMissing : usual);
    }

    // Stored before the power is asked for, because `editPower` starts from the value in the work
    // copy. Leaving that window without a change keeps the mantissa.
    store(number, *entered);
    Stkat2_showValue(number, enteredInk);
    editPower(number);
    // After V24 the cursor goes to the first value still missing, or to V1 when there is none.
    return number < shownValueCount ? Next::forward() : checkComplete().value_or(toValue(1));
}

void MainScreen::store(int number, float shown) {
    // The work copy takes a whole set of values, so one is changed in a copy of the set. Callers
    // make sure that there is a profile.
    ProfileValues values = copy_.profile()->values;
    setShownValue(values, number, shown);
    copy_.Stkata_saveProfile(values);
}

void MainScreen::editPower(int number) {
    Lmknop(console_, powerButton_.cell, powerButton_.label, powerButton_.hotPosition, true);
    if (const std::optional<float> changed = Prutil_exponent(console_, symbol(number), value(number)))
        store(number, *changed);
}

/// A value needs a profile to go into: without one, the window that chooses it opens.
std::optional<Next> MainScreen::Stkat2_checkSelection() {
    if (copy_.profile())
        return std::nullopt;
    refuse(console_, copy_.family() ? EditorMessage::ValueWithoutProfile : EditorMessage::ValueWithoutFamily);
    // Whatever the window brings, the caller returns this step and drops the typed mantissa, which
    // must be entered again.
    return copy_.family() ? openProfiles() : openFamilies();
}

/// Reports the first value that is missing, and leads to it.
std::optional<Next> MainScreen::checkComplete() {
    // A standard profile, or no profile at all, counts as complete here.
    const std::optional<int> missing = copy_.missingValue();
    if (!missing)
        return std::nullopt;
    refuse(console_, EditorMessage::Incomplete);
    return toValue(*missing);
}

Next MainScreen::openFamilies() {
    // The name before and after the window tells whether the choice changed. If it did not, the
    // profile window stays closed.
    const std::string before = familyName(copy_);
    Stkat1(console_, copy_);
    if (familyName(copy_) == before)
        return toValue(1);
    // Brings the new family onto the screen before the next window opens over it.
    display();
    return openProfiles();
}

Next MainScreen::openProfiles() {
    if (!copy_.family())
        return refuse(console_, EditorMessage::ListWithoutFamily);
    Stkat4(console_, copy_);
    return toValue(1);
}

Next MainScreen::copyValues() {
    if (const auto reason = whyUnchangeable())
        return refuse(console_, *reason);
    return Prutil_copyValues(console_, copy_) == FieldExit::Escape ? Next::stay() : toValue(1);
}

Next MainScreen::changePower() {
    if (const auto reason = whyUnchangeable())
        return refuse(console_, *reason);
    const std::optional<int> number = valueUnderCursor();
    if (!number)
        return refuse(console_, EditorMessage::NotOnValue);
    editPower(*number);
    return Next::stay();
}

Next MainScreen::sketch() {
    if (!copy_.profile())
        return refuse(console_, EditorMessage::SketchWithoutProfile);
    const FamilyHeader& family = copy_.family()->header;
    if (!copy_.inStandardFamily() && family.words.kind == ShapeKind::Plate)
        return refuse(console_, EditorMessage::PlateHasNoSketch);
    // An incomplete profile is not drawn; the cursor goes to the gap instead.
    if (const auto gap = checkComplete())
        return *gap;
    Pr_help_sketch(console_, Pr_tmp_fromLibrary(family, *copy_.profile()));
    return Next::stay();
}

Next MainScreen::print() {
    printing_ = true;
    return Next::leave(FieldExit::Enter);
}

} // namespace

// Each call builds a new screen, so `printing_` starts out false and the masks are loaded again.
EditorExit Stkat2_editorLoop(Console& console, WorkCopy& copy) {
    return MainScreen(console, copy).run();
}

} // namespace vx
