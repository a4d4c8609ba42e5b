// The window of kind W: one profile of the library, its angle and its holes.
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "framework/screen/saved_screen.h"
#include "section/profiles/turns.h"
#include "section/thinwall/window_parts.h"

namespace vx {
namespace {

// Lets the user choose one library profile for a section, turn it and edit its holes, all through
// one form over a saved screen. `Dun_wtyp` saves the screen and reads the mask, then a short-lived
// `RolledWindow` copies that mask and runs the form. The fields write straight into the section
// and its `rolledProfile`, so there is no separate step that accepts the input. Family and name
// depend on each other: a new family replaces the section's name, and a new name replaces the
// profile and drops the holes.
constexpr int rolledMask = 7;
constexpr int fieldRow = 11;
constexpr HelpTopic rolledHelp{3};

class RolledWindow {
public:
    /// The window's mask must be the current one.
    RolledWindow(const ThinInput& input, ThinSection& section, ProfileListing listing)
        : input_(input), section_(section), element_(section.rolledProfile), listing_(listing),
          mask_(input.console.mask()), automaticName_(columns(mask_.msktxt(5), 2, 17)) {}

    void run(RolledStart start);

private:
    void display() const;
    NumberItem familyField();
    TextItem nameField();
    NumberItem angleField();
    Next takeName(const ProfileName& name);
    Next editHoles();

    const ThinInput& input_;
    ThinSection& section_;
    ThinElement& element_;
    ProfileListing listing_;
    CurrentMask mask_;          // a copy, since the hole window reads masks of its own
    // Must stay declared after `mask_`: members are initialised in declaration order, and this
    // text is cut from that mask.
    ProfileName automaticName_; // leaves the choice within the family to a design program
};

void RolledWindow::run(RolledStart start) {
    const MaskWindow window = mask_.Mxxx();
    openWindow(input_.console, window, 16);
    // Mask text n goes n rows below the top of the window, at the width between the side frames. A
    // window from column 10 to 50 gives 39 characters, in columns 11 to 49.
    for (const int line : {2, 3})
        Fnw(input_.console, {window.firstRow + line, window.firstColumn + 1},
            window.lastColumn - window.firstColumn - 1, mask_.msktxt(line));

    Form form{.display = [this] { display(); }, .pageHelp = rolledHelp};
    form.add(familyField());
    form.add(nameField());
    form.add(angleField());
    form.add(Button{.cell = {window.lastRow, window.firstColumn + 1},
                    .label = input_.texts.holesLabel,
                    .hotPosition = 2,
                    .press = [this] { return editHoles(); },
                    .down = [this] { return !element_.holes.empty(); }});
    // The hole window opens before the form starts, so the user returns from it to the ordinary
    // fields. With the automatic name nothing opens, and the form starts at once.
    if (start == RolledStart::Holes)
        editHoles();
    runForm(input_.console, form);
}

void RolledWindow::display() const {
    Lmtum2(input_.console, mask_.Mxxx(), 8, columns(mask_.msktxt(4), 1, 13) + element_.profile.family.name.trimmed());
}

NumberItem RolledWindow::familyField() {
    return {.field = {.cell = {fieldRow, 26},
                      .format = "f2.0",
                      .help = rolledHelp,
                      .list = familyList(input_.directory, {fieldRow, 30})},
            .value = [this] { return static_cast<float>(familyNumber(input_.directory, element_)); },
            .commit =
                [this](float typed) {
                    // Taken before `takeFamily`, which can change the element. If the family was 3
                    // and is now 5, the section gets the name of the profile now in the element;
                    // if 3 is typed again, the name stays, even the automatic one.
                    const int before = familyNumber(input_.directory, element_);
                    if (!takeFamily(input_, section_, element_, typed))
                        return Next::stay();
                    if (element_.familyIndex != before)
                        section_.sectionNameW = element_.profile.name;
                    return Next::forward();
                }};
}

TextItem RolledWindow::nameField() {
    return {.field = {.cell = {fieldRow, 32}, .length = ProfileName::width, .help = rolledHelp},
            .value = [this] { return section_.sectionNameW.trimmed(); },
            .commit = [this](const std::string& name) { return takeName(name); },
            .list =
                [this] {
                    std::vector<std::string> names = profileNames(input_.directory, element_);
                    if (listing_ == ProfileListing::WithAutomaticChoice)
                        names.insert(names.begin(), automaticName_.trimmed());
                    return profileList(names, {fieldRow, 50});
                }};
}

NumberItem RolledWindow::angleField() {
    return {.field = {.cell = {fieldRow, 52}, .format = "f3.0", .help = rolledHelp},
            .value = [this] { return element_.angle; },
            .commit =
                [this](float angle) {
                    element_.angle = angle;
                    return Next::forward();
                },
            .list =
                [this] {
                    ChoiceList angles = rdpull(mask_, 1);
                    restrictAngles(angles, angleChoiceOf(element_.profile.kind()));
                    return angles;
                }};
}

Next RolledWindow::takeName(const ProfileName& name) {
    // The automatic name is no library profile, so index 0 of the current family stands in for it
    // and gives the element real dimensions.
    const std::optional<ProfileChoice> choice =
        name == automaticName_ ? input_.directory.choose(familyNumber(input_.directory, element_), std::size_t{0})
                               : chooseByName(input_, element_, name);
    if (!choice)
        return Next::stay();
    // Compared before `sectionNameW` is overwritten below. `take` keeps the holes within one
    // family and shape kind, so a change to another profile of the same family has to drop them
    // here. Entering the same name again keeps them.
    if (name != section_.sectionNameW)
        element_.holes.clear();
    element_.take(*choice);
    section_.libraryRecord = choice->libraryRecord;
    section_.sectionNameW = name;
    return Next::forward();
}

Next RolledWindow::editHoles() {
    if (section_.sectionNameW != automaticName_)
        Dun_wloc_holeWindow(input_, section_, element_);
    return Next::stay();
}

} // namespace

void Dun_wtyp(const ThinInput& input, ThinSection& section, RolledStart start, ProfileListing listing) {
    // Saved before anything is drawn. The mask must be read before the `RolledWindow` is built,
    // since its constructor copies the current one.
    const auto image = Sarewin(input.console);
    rdmsk(input.console, thinInputMasks, rolledMask);
    RolledWindow(input, section, listing).run(start);
}

} // namespace vx
