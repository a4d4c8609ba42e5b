// Messages, choice lists and small windows that the editor's screens share.
#include "programs/proflib/window_parts.h"

#include "framework/masks/help_boxes.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/status_line.h"

namespace vx {
namespace {

// Supplies the messages, choice lists and removal question used by the editor's screens. The list
// builders turn the library's names into entries in their stored order, and callers add their own
// rules, such as marks or a forced match. The windows read their captions from the mask they have
// just drawn, so drawing has to come first.
constexpr int waitMask = 100;
/// A list's entry has a blank on either side of its name.
constexpr int entryMargins = 2;

} // namespace

// Returns the step as well, so that a form handler can show the message and end in one statement.
// NameTaken, for example, is passed on as -9.
Next refuse(Console& console, EditorMessage message) {
    Pomoc_help(console, static_cast<int>(message));
    return Next::stay();
}

void showWaitNotice(Console& console) {
    Eas_statusLine(console);
    rdmsk(console, editorMasks, waitMask);
}

void openWindow(Console& console, CellRect area, int mask) {
    Lmfens(console, area);
    rdmsk(console, editorMasks, mask);
}

std::string familyName(const WorkCopy& copy) {
    return copy.family() ? copy.family()->header.name.trimmed() : "";
}

std::string profileName(const WorkCopy& copy) {
    return copy.profile() ? copy.profile()->name.trimmed() : "";
}

ChoiceList familyChoices(const ProfileLibrary& library, Cell origin, int visibleCount) {
    std::vector<std::string> names;
    for (const ProfileFamily& family : library.families)
        names.push_back(family.header.name.trimmed());
    ChoiceList list = nameList(names, origin, FamilyName::width + entryMargins, visibleCount);
    list.mustMatch = true;
    return list;
}

// The order must stay that of family.profiles, as the print selection uses an entry's index as a
// profile's place. Unlike the family list, this one does not force a match, because the profile
// list screen accepts new names.
ChoiceList profileChoices(const ProfileFamily& family, Cell origin, int visibleCount) {
    std::vector<std::string> names;
    for (const Profile& profile : family.profiles)
        names.push_back(profile.name.trimmed());
    return nameList(names, origin, ProfileName::width + entryMargins, visibleCount);
}

bool confirmRemoval(Console& console, const RemovalWindow& window, std::string_view name) {
    constexpr int buttonWidth = 9;
    const auto image = Sarewin(console);
    openWindow(console, window.area, window.mask);
    Lmprin(console, window.nameCell, Lmstrl(name), name, emphasisInk);

    // One row above the window's last: an area of 6 rows from row 8 ends at 13, so the buttons are
    // in row 12.
    const int row = window.area.lastRow() - 1;
    Form form{.pageRoutes = {{FieldExit::PageDown, Next::stay()}}};
    form.add(Button{.cell = {row, window.area.column + 3},
                    .label = padded(msktxt(console, 1), buttonWidth),
                    .hotPosition = 2,
                    .press = [] { return Next::leave(FieldExit::Escape); }});
    form.add(Button{.cell = {row, window.area.column + 14},
                    .label = padded(msktxt(console, 2), buttonWidth),
                    .hotPosition = 5,
                    .press = [] { return Next::leave(FieldExit::Enter); },
                    .down = [] { return true; }});
    // Only the second button, or another exit by Enter, confirms. The first leaves with Escape,
    // and PageDown is routed to stay, so it cannot confirm by accident.
    return runForm(console, form) == FieldExit::Enter;
}

} // namespace vx
