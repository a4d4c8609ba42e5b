// The name field in which a listed position is chosen, with its " * " button and the selection list.
#include "framework/startmask/position_picker.h"

#include "base/code_page.h"
#include "framework/masks/masks.h"
#include "framework/positions/selection_file.h"
#include "framework/screen/drawing.h"
#include "framework/screen/saved_screen.h"
#include "framework/startmask/opening.h"

namespace vx {
namespace {

// Must match the order in `addTo`, which adds the name field first; failed searches send the
// cursor to this item.
constexpr int nameItem = 0;
constexpr int selectionMask = 7;
constexpr CellRect selectionArea{6, 57, 18, 22};
constexpr int selectionLines = 15;
constexpr int selectionWidth = 18;

/// Lets the user choose among the first `count` records of `matches`; the value is the record of the chosen one.
FieldResult<float> Posss_choose(Console& console, const os::File& matches, int count) {
    // Records count from 1 and are read in order, so the number chosen in the list is also the
    // record's number: the third entry is record 3.
    std::vector<std::string> names;
    for (int record = 1; record <= count; ++record)
        names.push_back(Posss_readEntry(matches, record).name);
    const SavedScreen mask(console);
    Lmfill(console, selectionArea);
    rdmsk(console, startMaskFile, selectionMask);
    // A scrolling list needs a column for its bar.
    const Cell origin{8, std::ssize(names) > selectionLines ? 58 : 59};
    // The field is one number with the names as its choice list, and it starts on the first name.
    NumberField field{.cell = origin,
                      .format = "I4",
                      .value = 1,
                      .defaultValue = 1,
                      .list = nameList(names, origin, selectionWidth, selectionLines)};
    field.list.setListWord(-static_cast<int>(ListMode::Digits));
    showField(console, field);
    FieldResult<float> result = Numein(console, field);
    // There is no field above this one, so leaving upwards just asks again.
    while (result.exit == FieldExit::Up)
        result = Numein(console, field);
    return result;
}

} // namespace

Selection Posss_select(Program& program, std::string_view pattern, Accept accept, std::string_view notFound) {
    // The matches go through the work file, which keeps them until the next selection writes over them.
    os::File matches(program.paths().fullName(PathGroup::Work, selectionFileName), os::File::Mode::Create);
    const int count = program.project().Posss_filter(matches, pattern, program.identity().code, accept);
    // No match is reported here and returned with the default exit `Enter` and no name. The caller
    // therefore goes back to the name field, even under `selectionLeaves`.
    if (count == 0) {
        showError(fromDos(trimRight(notFound)));
        return {};
    }
    const FieldResult<float> choice = Posss_choose(program.console(), matches, count);
    const int record = static_cast<int>(choice.value);
    // A name is returned only for Enter on an existing record. Every other way out passes its exit
    // on without a name, and the range check keeps a record outside 1 to `count` from being read.
    if (choice.exit != FieldExit::Enter || record < 1 || record > count)
        return {.exit = choice.exit};
    return {Posss_readEntry(matches, record).name, choice.exit};
}

PositionPicker::PositionPicker(Program& program, PickRules rules) : program_(program), rules_(std::move(rules)) {
    const Position& current = program.position();
    // A current position of another program is not offered; the field then starts blank. The
    // lookup uses `rules_`, because `rules` has already been moved from.
    if (current.programCode == program.identity().code)
        position_ = program.project().Possr(current.name, program.identity().relatedCodes, rules_.accept);
    if (position_)
        name_ = position_->name;
}

void PositionPicker::addTo(Form& form, Cell field, int buttonColumn) {
    // Only trailing blanks are cut from the typed text. `take` then decides whether it is a name
    // or a pattern.
    form.add(TextItem{.field = {.cell = field, .length = positionNameWidth},
                      .value = [this] { return name_; },
                      .commit = [this](const std::string& typed) { return take(std::string(trimRight(typed))); },
                      .defaultValue = [this] { return position_ ? position_->name : name_; }});
    // Pressing the button does the same as typing "*" into the field.
    form.add(Button{
        .cell = {field.row, buttonColumn}, .label = " * ", .hotPosition = 2, .press = [this] { return take("*"); }});
    // The final search repeats the one made when the name was taken, so an accepted form always
    // has a position in `position()`.
    form.check = [this] { return search() ? Next::forward() : Next::item(nameItem); };
    form.pageUpLeaves = true;
}

bool PositionPicker::search() {
    // Cleared first, so that a search that fails cannot leave the previous position behind under
    // the new name.
    position_.reset();
    if (name_.empty())
        return false;
    // Searched without the acceptance rule, so that a temporary position is still found and gets
    // its own message instead of the one for a missing position.
    std::optional<Position> found = program_.project().Possr(name_, program_.identity().relatedCodes);
    if (!found)
        showError(fromDos(trimRight(rules_.notFound)));
    else if (!rules_.noInput.empty() && !found->hasKind(fileKind::input))
        showError(fromDos(trimRight(rules_.noInput)));
    else if (rules_.accept == Accept::Complete && found->isTemporary())
        Message_Temporary_Speichern(nullptr);
    else
        position_ = std::move(found);
    return position_.has_value();
}

Next PositionPicker::take(const std::string& name) {
    // A pattern opens the list and is not stored in `name_`. If the user chooses nothing, the
    // field keeps the name it had.
    if (Posz(name) > 0)
        return Posss_select(name);
    name_ = name;
    return search() ? rules_.afterChoice : Next::item(nameItem);
}

Next PositionPicker::Posss_select(std::string_view pattern) {
    // The qualification is needed: inside the class, the member of the same name hides the free
    // function and the call would not find it.
    const Selection choice = vx::Posss_select(program_, pattern, rules_.accept, rules_.notFound);
    if (rules_.selectionLeaves && (choice.exit == FieldExit::Escape || choice.exit == FieldExit::PageUp))
        return Next::leave(choice.exit);
    if (!choice.name)
        return Next::item(nameItem);
    name_ = *choice.name;
    // A name from the list is searched like a typed one. That fills `position_` and applies the
    // remaining rules, so even a listed position can still be refused.
    return search() ? rules_.afterChoice : Next::item(nameItem);
}

} // namespace vx
