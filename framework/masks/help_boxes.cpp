// Numbered messages, and what the program writes into them.
#include "framework/masks/help_boxes.h"

#include "base/format.h"
#include "framework/fields/console.h"
#include "framework/screen/drawing.h"
#include "framework/screen/saved_screen.h"

namespace vx {
namespace {

// Shows numbered messages, either as a remark or as a box on the mask with values written into it.
// The functions with values turn them into insertions and share `showBox`, which draws the box,
// writes the insertions over it and then calls `Lmtama`.
struct Insertion {
    Cell at;
    std::string text;
};

Insertion insertionOf(HelpNumber number) {
    return {number.at, formatInteger(number.value, 3)};
}

void showBox(Console& console, int number, std::vector<Insertion> insertions, std::optional<HelpMarker> marker) {
    // A marker in column 0 or less counts as none, so a caller may pass one without a place.
    if (marker && marker->at.column > 0)
        insertions.push_back({marker->at, {marker->character}});
    Belmsk(console);
    // Must come before `Lmhelp` draws, and lives until `Lmtama` has returned.
    const SavedScreen saved(console);
    Lmhelp(console, console.helpBase(), {number}, HelpMode::OnMask);
    for (const Insertion& insertion : insertions)
        Lmseti(console, insertion.at, insertion.text, panelInk);
    Lmtama(console);
}

} // namespace

void Pomoc_help(Console& console, int number) {
    Belmsk(console);
    Lmhelp(console, console.helpBase(), {number}, HelpMode::Remark);
}

void Help2(Console& console, int number, HelpNumber value, std::optional<HelpMarker> marker) {
    showBox(console, number, {insertionOf(value)}, marker);
}

void help3(Console& console, int number, HelpNumber first, HelpNumber second, std::optional<HelpMarker> marker) {
    showBox(console, number, {insertionOf(first), insertionOf(second)}, marker);
}

void Pomoc_helpText(Console& console, int number, Cell at, std::string_view text) {
    showBox(console, number, {{at, std::string(text)}}, std::nullopt);
}

} // namespace vx
