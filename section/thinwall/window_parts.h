// The pieces that the thin-walled input windows are put together from.
#pragma once

#include "framework/fields/table.h"
#include "section/thinwall/thin_input.h"

namespace vx {

/// The window of the row table and of the large pictures.
constexpr CellRect largeWindow{2, 3, 22, 76};

/// Draws an empty window around `window`, with line 1 of the current mask as its title.
void openWindow(Console& console, MaskWindow window, int titleWidth);

/// Shows `message` and keeps the cursor where it is.
Next refuse(Console& console, ThinMessage message);

/// Refuses with the message of a check, if it has one, and else goes on.
Next follow(Console& console, std::optional<ThinMessage> message);

/// Where a table goes on after its final check: at `column` of the row complained of.
Next resumeAt(const std::optional<ThinComplaint>& complaint, int column = 0);

/// Lets `table` edit `items`; a new row is a copy of `blank`.
template <class Item>
void bindRows(Table& table, std::vector<Item>& items, Item blank, TableMode mode, const ThinInputTexts& texts) {
    table.rowCount = [&items] { return static_cast<int>(items.size()); };
    if (mode == TableMode::ValuesOnly)
        return;
    table.insert = [&items, blank](int row) { items.insert(items.begin() + row, blank); };
    table.remove = [&items](int row) { items.erase(items.begin() + row); };
    table.buttons = texts.rowButtons;
}

/// A column that shows the length `member` of each item in the display unit. `take` gets the item with the typed
/// length in it, and refuses it by not answering `Next::Kind::Forward`.
template <class Item>
NumberColumn lengthColumn(const NumberField& field, float factor, std::vector<Item>& items, float Item::*member,
                          std::function<Next(const std::type_identity_t<Item>&)> take = {}) {
    return {.field = field,
            .value = [=, &items](int row) { return items[row].*member * factor; },
            .commit =
                [=, &items](int row, float typed) {
                    Item changed = items[row];
                    changed.*member = typed / factor;
                    Next next = take ? take(changed) : Next::forward();
                    if (next.kind == Next::Kind::Forward)
                        items[row] = std::move(changed);
                    return next;
                }};
}

/// Makes the columns that the plate table and the row table share; the numbers are screen columns.
struct ElementColumns {
    const ThinInput& input;
    const ThinSection& section;
    std::vector<ThinElement>& elements;
    HelpTopic help;

    NumberColumn position(int column, float ThinElement::*coordinate) const;
    NumberColumn width(int column) const;
    /// A thickness that is not below the width sends the cursor to `tooThick`.
    NumberColumn thickness(int column, const Next& tooThick) const;
    /// Takes any letter but "Y" for "Z".
    TextColumn orientation(int column, const ChoiceList& letters, TableMode mode) const;
    ButtonColumn holes(int column) const;
};

/// `list` opened at `column` on the field's row, or as far above as it takes to end before `bottomRow`.
ChoiceList placedBeside(ChoiceList list, int screenRow, int column, int bottomRow);

/// The number that the element's family has in the directory now; 0 when it is gone. A family without profiles that
/// the element names is its family, though its profile belongs to another.
int familyNumber(const ProfileDirectory& directory, const ThinElement& element);

/// The directory's families by name and number, and the names of the element's family.
ChoiceList familyList(const ProfileDirectory& directory, Cell origin);
std::vector<std::string> profileNames(const ProfileDirectory& directory, const ThinElement& element);
ChoiceList profileList(std::span<const std::string> names, Cell origin);

/// Disables the entries of the eight angles that a family's symmetry makes needless; see `FamilyWords::angleChoice`.
void restrictAngles(ChoiceList& angles, int angleChoice);

/// Takes a typed family number: another family brings its first profile, a family without profiles leaves the profile
/// as it is. Beeps and answers false for a number that names no family.
bool takeFamily(const ThinInput& input, ThinSection& section, ThinElement& element, float typed);

/// The profile of that name in the element's family. Beeps when there is none.
std::optional<ProfileChoice> chooseByName(const ThinInput& input, const ThinElement& element, const ProfileName& name);

/// Covers the screen with the profile's dimensioned sketch until a key or a click.
void showProfileSketch(const ThinInput& input, const ChosenProfile& profile);

} // namespace vx
