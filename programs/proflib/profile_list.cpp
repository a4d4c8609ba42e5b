// The profile list of the current family, with the windows that insert and remove a profile.
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "programs/proflib/screens.h"
#include "programs/proflib/window_parts.h"

namespace vx {
namespace {

// Runs the window in which the user picks, creates, inserts and deletes profiles of the current
// family. Stkat4 builds a form whose field and two buttons act straight on the WorkCopy, so there
// is no result to hand back when it closes. Typing a name goes through takeName, while the insert
// button leads to Ein_nam, which asks for a name and then for the profile to stand behind it. The
// handlers test for a standard family and for room before they change anything, because WorkCopy
// throws on a change to a standard family.
constexpr int listMask = 25;
constexpr int insertNameMask = 33;
constexpr int insertPlaceMask = 36;

/// Lines of `captionMask`.
enum Caption { Delete = 1, Insert = 2 };

constexpr HelpTopic userListHelp{-11};
constexpr HelpTopic standardListHelp{-68};

constexpr int buttonRow = 14;
constexpr CellRect insertWindow{8, 49, 16, 28};
constexpr RemovalWindow removalWindow{.area = {8, 48, 6, 26}, .mask = 31, .nameCell = {9, 57}};

/// One step of the insertion: a profile's name, typed or chosen. Nothing when the user leaves.
std::optional<ProfileName> askName(Console& console, const ProfileFamily& family, int mask, const ProfileName& offer) {
    openWindow(console, insertWindow, mask);
    const TextField field{.cell = {11, 55},
                          .length = ProfileName::width,
                          .text = offer.trimmed(),
                          .help = userListHelp,
                          .list = profileChoices(family, {13, 54}, 10)};
    // Only Enter, PageDown and Escape end the question; after any other exit the same field is
    // shown again with the offered text.
    for (;;) {
        const auto name = Alfein(console, field);
        if (name.exit == FieldExit::Enter)
            return name.value;
        if (name.exit == FieldExit::PageDown || name.exit == FieldExit::Escape)
            return std::nullopt;
    }
}

/// Inserts a profile for each name and place that the user gives.
void Ein_nam(Console& console, WorkCopy& copy) {
    // One saved image is enough for both questions, since askName draws each of them in the same
    // insertWindow.
    const auto image = Sarewin(console);
    const ProfileFamily& family = *copy.family();
    // Each round offers the last name again, so a name refused as taken can be corrected instead
    // of typed anew. The empty start makes the first offer blank.
    for (std::optional<ProfileName> name = ""; (name = askName(console, family, insertNameMask, *name));) {
        if (name->blank())
            continue;
        if (findProfile(family, *name)) {
            refuse(console, EditorMessage::NameTaken);
            continue;
        }
        // Leaving this second question ends the whole insertion, and the name just given is not
        // inserted.
        const std::optional<ProfileName> follower = askName(console, family, insertPlaceMask, {});
        if (!follower)
            return;
        // Tested in every round, as each insertion may take the last room. With profiles P1 and
        // P2, the follower P2 is at place 1, giving P1, new, P2; a follower that is not found
        // gives no place, and the new profile goes to the end.
        if (copy.hasRoomForProfile())
            copy.insertProfile(*name, findProfile(family, *follower));
        else
            refuse(console, EditorMessage::Full);
    }
}

/// Chooses the profile of that name; in a user's family, a new name creates it.
Next takeName(Console& console, WorkCopy& copy, const std::string& name) {
    if (isBlank(name))
        return Next::stay();
    // An unknown name leaves no profile current, and the test below takes that as the sign of a
    // new name.
    copy.chooseProfile(findProfile(*copy.family(), name));
    if (copy.profile())
        return Next::forward();
    if (copy.inStandardFamily() || !copy.hasRoomForProfile()) {
        Belmsk(console);
        return Next::stay().offering(name);
    }
    copy.insertProfile(name);
    return Next::forward();
}

Next Stkata_deleteProfile(Console& console, WorkCopy& copy) {
    if (copy.inStandardFamily())
        return refuse(console, EditorMessage::StandardProfile);
    if (!copy.profile())
        return refuse(console, EditorMessage::NoProfile);
    if (confirmRemoval(console, removalWindow, profileName(copy)))
        copy.removeProfile();
    return Next::item(0);
}

Next insertProfiles(Console& console, WorkCopy& copy) {
    if (!copy.hasRoomForProfile())
        return refuse(console, EditorMessage::Full);
    if (copy.inStandardFamily())
        return refuse(console, EditorMessage::StandardProfile);
    Ein_nam(console, copy);
    return Next::item(0);
}

} // namespace

// A family has to be current, since the list and the handlers dereference copy.family().
void Stkat4(Console& console, WorkCopy& copy) {
    const auto image = Sarewin(console);
    openWindow(console, {6, 10, 10, 29}, listMask);
    Lmtief(console, {buttonRow, 26}, 10, "");
    // Loaded apart from the console, because the button captions are in another mask than the one
    // just drawn.
    const CurrentMask captions = loadMask(editorMasks, captionMask);
    const HelpTopic help = copy.inStandardFamily() ? standardListHelp : userListHelp;

    Form form{.pageUpLeaves = true, .pageHelp = help};
    form.add(TextItem{.field = {.cell = {11, 16}, .length = ProfileName::width, .help = help},
                      .value = [&] { return profileName(copy); },
                      .commit = [&](const std::string& name) { return takeName(console, copy, name); },
                      .defaultValue = [&] { return profileName(copy); },
                      .list =
                          [&] {
                              // Built anew at each call, so that profiles inserted or removed
                              // meanwhile are accounted for.
                              return profileChoices(*copy.family(), {11, 34}, 13);
                          }});
    form.add(
        Button{.cell = {buttonRow, 12}, .label = padded(captions.msktxt(Delete), 6), .hotPosition = 5, .press = [&] {
                   return Stkata_deleteProfile(console, copy);
               }});
    form.add(
        Button{.cell = {buttonRow, 18}, .label = padded(captions.msktxt(Insert), 7), .hotPosition = 3, .press = [&] {
                   return insertProfiles(console, copy);
               }});
    runForm(console, form);
}

} // namespace vx
