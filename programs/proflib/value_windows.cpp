// The windows that work on the current profile's values: copying them, a power of ten, the sketch.
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/status_line.h"
#include "programs/proflib/model/values.h"
#include "programs/proflib/screens.h"
#include "programs/proflib/window_parts.h"
#include "section/draw/picture.h"
#include "section/profiles/sketch.h"

#include <cmath>

namespace vx {
namespace {

// Provides three windows over the main screen: one copies values from another profile, one changes
// a value's power of ten, one shows a sketch. Each saves the screen before it draws.
// Prutil_copyValues writes into the WorkCopy itself, whereas Prutil_exponent only returns the new
// value and leaves storing it to the caller. The two that take input run a form whose page keys
// close it without a change.
constexpr int copyMask = 40;
constexpr int sketchMask = 150;
constexpr HelpTopic copyHelp{-42};
constexpr HelpTopic powerHelp{-8};
constexpr int visibleSources = 10;

/// These windows have no page button: the page keys close them.
Routes closingRoutes() {
    return {{FieldExit::PageDown, Next::leave(FieldExit::PageDown)},
            {FieldExit::PageUp, Next::leave(FieldExit::PageUp)}};
}

// Takes the library by value and thins out that copy. Places in the result therefore differ from
// those in the original: if only the families at 0 and 2 are of the kind, the latter moves to 1.
ProfileLibrary familiesOfKind(ProfileLibrary library, ShapeKind kind) {
    std::erase_if(library.families, [kind](const ProfileFamily& family) { return family.header.words.kind != kind; });
    return library;
}

} // namespace

// Needs a current profile in a user's family, as Stkata_saveProfile throws otherwise. The current
// family is itself of the kind, so the list of sources is never empty.
FieldExit Prutil_copyValues(Console& console, WorkCopy& copy) {
    const auto image = Sarewin(console);
    openWindow(console, {7, 19, 6, 41}, copyMask);
    const ProfileLibrary sources = familiesOfKind(copy.library(), copy.family()->header.words.kind);
    ProfileFamily source;

    Form form{.fieldRoutes = closingRoutes(), .pageRoutes = closingRoutes()};
    form.add(TextItem{.field = {.cell = {11, 24},
                                .length = FamilyName::width,
                                .help = copyHelp,
                                .list = familyChoices(sources, {13, 23}, visibleSources)},
                      .value = [&] { return source.header.name.trimmed(); },
                      .commit =
                          [&](const std::string& name) {
                              // The name is looked up in sources, not in the copy's library,
                              // because the places differ. value() relies on the family list
                              // taking nothing but an entry; an unknown name would make it throw.
                              source = sources.families[findFamily(sources, name).value()];
                              return Next::forward();
                          }});
    form.add(TextItem{.field = {.cell = {11, 37}, .length = ProfileName::width, .help = copyHelp},
                      .commit =
                          [&](const std::string& name) {
                              // The values come from source, a separate copy, so they cannot
                              // change while the WorkCopy is being written.
                              if (const std::optional<std::size_t> place = findProfile(source, name))
                                  copy.Stkata_saveProfile(source.profiles[*place].values);
                              return Next::leave(FieldExit::Enter);
                          },
                      .list =
                          [&] {
                              ChoiceList list = profileChoices(source, {13, 38}, visibleSources);
                              // profileChoices leaves new names possible for the profile list;
                              // here only an existing profile can supply values.
                              list.mustMatch = true;
                              return list;
                          },
                      .routes = {{FieldExit::Down, Next::back()}}});
    return runForm(console, form);
}

// Splits the value, swaps the power and joins it with the old mantissa. With a power of 3 and 5
// typed, the mantissa is joined with 5; with 3 typed again, nothing is returned, so the caller can
// tell that the value was left alone.
std::optional<float> Prutil_exponent(Console& console, std::string_view symbol, float value) {
    const auto image = Sarewin(console);
    openWindow(console, {21, 28, 3, 30}, powerMask);
    Fnw(console, {22, 49}, 3, symbol);
    const SplitValue split = Lesebib_splitValue(value);
    const auto power = static_cast<float>(split.power);
    std::optional<float> changed;

    Form form{.fieldRoutes = closingRoutes(), .pageRoutes = closingRoutes()};
    form.add(NumberItem{
        .field = {.cell = {22, 53}, .format = "f3.0", .value = power, .defaultValue = power, .help = powerHelp},
        .commit =
            [&](float typed) {
                // The limit itself is allowed: 35 and -35 pass, 36 is refused and the window stays
                // open.
                if (std::abs(typed) > largestPower)
                    return refuse(console, EditorMessage::PowerOutOfRange);
                if (typed != power)
                    changed = Lesebib_joinValue({split.mantissa, static_cast<int>(typed)});
                return Next::leave(FieldExit::Enter);
            },
        .routes = {{FieldExit::Down, Next::stay()}}});
    runForm(console, form);
    return changed;
}

void Pr_help_sketch(Console& console, const ChosenProfile& profile) {
    const auto image = Sarewin(console);
    Eas_statusLine(console); // the main screen's frame would stick out around the panel
    Lmphel(console, fullWindow);
    rdmsk(console, editorMasks, sketchMask);
    showProfileValues(console, profile);
    // Without a positive width and height there is nothing to draw to scale. The values stay on
    // view, and the window still waits below.
    if (const ProfileDims dims = Pr_help_profileDims(profile); dims.width > 0 && dims.h > 0) {
        drawProfileSketch(console.plotter(), dims);
        Qs_zeihl_axes(console.plotter(), {dims.ys, dims.centroidHeight});
    }
    Lmtama(console);
}

} // namespace vx
