// Mask 1: the kind of section, the length unit, the stress switch and the materials.
#include "framework/fields/form.h"
#include "framework/fields/number_format.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "programs/input/input_masks.h"
#include "programs/input/stress/stress_masks.h"
#include "section/draw/notices.h"
#include "section/solid/messages.h"

#include <cmath>

namespace vx {
namespace {

// Lets the user choose the kind of section, the length unit, the stress switch and the material
// values, and writes them straight into the options of the section input. MaterialMask draws the
// fixed captions once and then builds a Form whose buttons and fields read and write the options
// through callbacks. The kind and the stress switch decide which value fields are shown, and
// showMaterials redraws the captions to match. The length factor and the display formats are
// derived only when the form ends with anything but Escape.
constexpr std::array fixedMasks{10, 15, 16}; // captions, and the pictures of the two kinds
constexpr int solidMaterialsMask = 12;
constexpr int buttonMask = 13;
constexpr int steelLimitsMask = 14;
constexpr HelpTopic help{-2};

constexpr CellRect materialsArea{14, 30, 8, 49};
constexpr Cell concreteModulusCell{19, 54};
constexpr Cell limitHeadingCell{16, 62};
constexpr int limitHeadingWidth = 17;
constexpr int kindButtonWidth = 23;
constexpr int choiceColumn = 50;
constexpr int choiceWidth = 13;

/// A material value that must be positive.
struct ValueField {
    RealWord word;
    Cell cell;
    bool ofSolid;
    bool isLimit;                        ///< asked for with stresses only; else a modulus
    std::optional<RealWord> wordAbove{}; ///< where Up leads, if not to the field before
};

// The order matters: addValue looks up wordAbove among the fields already added, so a field must
// stand below the one it names. The concrete modulus has no entry, because it follows from the
// class and is only displayed.
constexpr std::array<ValueField, 10> valueFields{{
    {RealWord::TendonModulus, {20, 54}, true, false},
    {RealWord::ReinforcementModulus, {21, 54}, true, false},
    {RealWord::ConcreteCompression, {19, 62}, true, true},
    {RealWord::ConcreteTension, {19, 71}, true, true},
    {RealWord::TendonCompression, {20, 62}, true, true, RealWord::ConcreteCompression},
    {RealWord::TendonTension, {20, 71}, true, true},
    {RealWord::ReinforcementCompression, {21, 62}, true, true, RealWord::TendonCompression},
    {RealWord::ReinforcementTension, {21, 71}, true, true},
    {RealWord::SteelCompression, {16, 59}, false, true},
    {RealWord::SteelTension, {17, 59}, false, true},
}};

class MaterialMask {
public:
    explicit MaterialMask(const InputState& state)
        : console_(state.console), input_(state.input), options_(state.input.options),
          texts_(loadMask(solidMaskFile, buttonMask)), enteredKind_(options_.isSolid(), input_.stress) {}

    FieldExit run();

private:
    void addKindButton(int row, int line, int hotPosition, bool solid);
    void switchKind();
    void addChoice(int row, int line, int hotPosition, Option word, int value);
    void addConcreteClass();
    void addValue(const ValueField& field);
    bool isShown(const ValueField& field) const;
    bool refuses(float value) const;
    void showMaterials() const;
    Next check() const;

    Console& console_;
    SectionInput& input_;
    InputOptions& options_;
    CurrentMask texts_;
    Form form_;
    // Maps each word to the index that the form gave its field. addValue uses it for the Up routes
    // and check uses it to send the user to a bad value.
    std::map<RealWord, int> items_;       // of the value fields
    EnteredKindPoints<bool> enteredKind_; ///< whether the section is solid
};

FieldExit MaterialMask::run() {
    Eas_statusLine(console_);
    Lmtumr(console_, {6, 4}, {12, 27});
    Lmtumr(console_, {14, 4}, {20, 27});
    for (const int mask : fixedMasks)
        rdmsk(console_, solidMaskFile, mask);

    form_ = {.display = [this] { showMaterials(); }, .check = [this] { return check(); }, .pageHelp = help};
    // Both buttons share one action, so the flag only decides which of them appears pressed.
    addKindButton(6, 1, 7, false);
    addKindButton(14, 2, 9, true);
    addChoice(6, 4, 4, Option::LengthMode, static_cast<int>(LengthUnit::Millimetre));
    addChoice(7, 5, 2, Option::LengthMode, static_cast<int>(LengthUnit::Centimetre));
    addChoice(8, 6, 8, Option::LengthMode, static_cast<int>(LengthUnit::Metre));
    addChoice(10, 9, 2, Option::Stresses, 1);
    addChoice(11, 10, 2, Option::Stresses, 0);
    addConcreteClass();
    for (const ValueField& field : valueFields)
        addValue(field);

    const FieldExit exit = runForm(console_, form_);
    if (exit != FieldExit::Escape) {
        // The unit buttons store nothing but the mode word, so the factor and formats that belong
        // to it are set here.
        input_.setLengthUnit(options_.lengthUnit());
        // The mask has no button for the force unit. The call still matters, because Qs_ini leaves
        // the force formats of a new input as they were, possibly blank.
        options_.setForceUnit(options_.forceUnit());
    }
    return exit;
}

/// Either button changes the kind, also the one that is down.
void MaterialMask::addKindButton(int row, int line, int hotPosition, bool solid) {
    form_.add(Button{.cell = {row, 5},
                     .label = padded(texts_.msktxt(line), kindButtonWidth),
                     .hotPosition = hotPosition,
                     .press =
                         [this] {
                             switchKind();
                             return Next::item(0);
                         },
                     .down = [this, solid] { return options_.isSolid() == solid; }});
}

void MaterialMask::switchKind() {
    // The old kind is read before setSolid overwrites it, since switchKind needs both the old and
    // the new one.
    const bool solid = options_.isSolid();
    options_.setSolid(!solid);
    enteredKind_.switchKind(input_.stress, solid, !solid);
}

// Buttons that share a word act as one group: each appears pressed while the word equals its own
// value, so pressing one releases the others without further code.
void MaterialMask::addChoice(int row, int line, int hotPosition, Option word, int value) {
    form_.add(Button{.cell = {row, choiceColumn},
                     .label = padded(texts_.msktxt(line), choiceWidth),
                     .hotPosition = hotPosition,
                     .press =
                         [=, this] {
                             options_[word] = value;
                             // The switch may have brought the mask its first field, or taken its last.
                             return word == Option::Stresses ? Next::item(0) : Next::stay();
                         },
                     .down = [=, this] { return options_[word] == value; }});
}

void MaterialMask::addConcreteClass() {
    form_.add(NumberItem{.field = {.cell = {19, 42}, .format = "f2.0", .help = help, .list = rdpull(texts_, 1)},
                         .value = [this] { return static_cast<float>(options_[Option::ConcreteClass]); },
                         .commit =
                             [this](float strength) {
                                 // Also replaces the concrete modulus if the class is in the
                                 // table. Typing 25 stores modulus 30000, while 20 stores the
                                 // class and keeps the modulus that was there.
                                 options_.setConcreteClass(static_cast<int>(std::lround(strength)));
                                 return Next::forward();
                             },
                         .defaultValue = [this] { return static_cast<float>(options_[Option::ConcreteClass]); },
                         .shown = [this] { return options_.isSolid(); }});
}

void MaterialMask::addValue(const ValueField& field) {
    // Limits are stored in kN/m² but shown and typed in MN/m²: a stored 23000 appears as 23.000,
    // and a typed 2.675 is stored as 2675. Moduli have the same unit in both places.
    const float scale = field.isLimit ? storedStressPerShown : 1;
    const auto value = [=, this] { return options_[field.word] / scale; };
    NumberItem item{.field = {.cell = field.cell, .format = field.isLimit ? "f7.3" : "f6.0", .help = help},
                    .value = value,
                    .commit =
                        [=, this](float typed) {
                            // A refused value is not stored, so the option keeps its last value
                            // and the cursor stays in the field.
                            if (refuses(typed))
                                return Next::stay();
                            options_[field.word] = typed * scale;
                            return Next::forward();
                        },
                    .defaultValue = value,
                    .shown = [=, this] { return isShown(field); }};
    // Throws std::out_of_range if the named field has not been added yet.
    if (field.wordAbove)
        item.routes = {{FieldExit::Up, Next::item(items_.at(*field.wordAbove))}};
    items_[field.word] = form_.add(item);
}

bool MaterialMask::isShown(const ValueField& field) const {
    // A solid section shows two moduli, and with stresses six limits as well. A thin-walled one
    // shows its two steel limits with stresses and no value field without.
    return field.ofSolid == options_.isSolid() && (!field.isLimit || options_.withStresses());
}

bool MaterialMask::refuses(float value) const {
    // The commit passes the typed value and check the stored one. Both give the same answer,
    // because the scale between them is positive.
    return Qs_errl_positive(console_, value, static_cast<int>(SolidMessage::NotPositive));
}

void MaterialMask::showMaterials() const {
    // The area is cleared first, because the captions of the other kind or of the stress limits
    // would otherwise remain.
    Lmfill(console_, materialsArea);
    if (!options_.isSolid()) {
        if (options_.withStresses())
            rdmsk(console_, solidMaskFile, steelLimitsMask);
        return;
    }
    rdmsk(console_, solidMaskFile, solidMaterialsMask);
    Fnw(console_, concreteModulusCell, 6, NumberFormat("f6.0").show(options_[RealWord::ConcreteModulus]));
    for (int line = 0; line < 2 && options_.withStresses(); ++line)
        Fnw(console_, {limitHeadingCell.row + line, limitHeadingCell.column}, limitHeadingWidth,
            texts_.msktxt(7 + line));
}

Next MaterialMask::check() const {
    // Catches values that were never typed here, such as a zero limit from a record, for which the
    // reader only demands a finite number. Hidden fields are passed over, so the limits do not
    // block an input without stresses. The search always succeeds, as the keys of items_ come from
    // valueFields.
    for (const auto& [word, item] : items_)
        if (isShown(*std::ranges::find(valueFields, word, &ValueField::word)) && refuses(options_[word]))
            return Next::item(item);
    return Next::forward();
}

} // namespace

FieldExit Qs_m1(const InputState& state) {
    return MaterialMask(state).run();
}

} // namespace vx
