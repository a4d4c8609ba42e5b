// libBindpick: the load-transfer dialog.
#include "companions/bindpick/bindpick.h"

#include "base/format.h"
#include "companions/bindlink/c_text.h"
#include "companions/bindlink/reactions.h"
#include "companions/bindlink/source_position.h"
#include "platform/os/files.h"
#include "platform/window/window.h"

#include <cmath>

namespace vx {
namespace {

using enum window::ControlKind;
using window::noId;

// Offers the support reactions of a project's positions and hands the chosen one, with a factor,
// back to a C caller. DoModalLoadTransferDialog turns the caller's path into DOS text,
// offersBeside gathers one Offer for each fitting reaction, and choose runs the dialog on them. A
// Choice refers to its Offer by index, so the list must keep its order from the gathering until
// the results are written back. Nothing is written to the caller's variables before a choice is
// made.
constexpr std::string_view caption = "Lastweiterleitung";

constexpr window::Control controls[] = {
    {noId, Label, "Auflagerreaktionen (Position – Auflager – Lastfall – Reaktion):", 7, 7, 286, 9},
    {BindpickList, List, "", 7, 19, 286, 96},
    {noId, Label, "Faktor:", 7, 124, 30, 9},
    {BindpickFactor, Edit, "", 39, 122, 44, 13},
    {noId, Label, "Das Feld erhält Faktor × Reaktion. Bitte achten Sie auf seine Einheit.", 7, 140, 286, 9},
    {BindpickCopy, DefaultButton, "Wert &kopieren", 105, 155, 60, 14},
    {BindpickLink, Button, "&Verknüpfen", 169, 155, 60, 14},
    {BindpickCancel, Button, "&Abbruch", 233, 155, 60, 14}};
// The size leaves the same margin of 7 on the right (7 + 286 + 7 = 300) and below the buttons (155
// + 14 + 7 = 176).
constexpr window::DialogTemplate layout{0, caption, {300, 176}, controls};

/// A line of the list. Texts are DOS text.
struct Offer {
    std::string sourcePath;
    ReactionKey key;
    // The reaction itself, without the factor.
    double value = 0;
    // Shown in the list and also returned to the caller as the describing name.
    std::string text;
};

// Serves both as the state in which the dialog starts and as its result; `live` counts only in the
// result.
struct Choice {
    int offer = 0;
    double factor = 1;
    bool live = true;
};

void warn(std::string text) {
    window::showMessage({std::string(caption), std::move(text), window::MessageIcon::Warning});
}

// The number is set in a field of 20 characters, and trim takes the blanks off again.
std::string numberText(double value, int decimals) {
    constexpr int ampleWidth = 20;
    return std::string(trim(formatFixed(value, ampleWidth, decimals)));
}

/// With all its digits, so that confirming the dialog again does not change it.
std::string factorText(double factor) {
    constexpr int mostDecimals = 12;
    int decimals = 2;
    // Adds decimals until the text reads back as the same number: 1.35 stops at 2, 1.125 at 3. A
    // factor such as 1/3 never gets there and ends with 12.
    while (decimals < mostDecimals && parseReal(numberText(factor, decimals)) != factor)
        ++decimals;
    return numberText(factor, decimals);
}

// The text follows the order named in the label above the list. It rounds the value to two
// decimals, while the offer keeps the full value.
void addOffers(std::vector<Offer>& offers, const SourcePosition& position, const Reactions& reactions, int unit) {
    for (const auto& [key, reaction] : reactions.values)
        if (unit == BindAnyUnit || unit == reaction.unit)
            offers.push_back({position.sourcePath(), key, reaction.value,
                              position.name() + " - " + reactions.supports.at(key.support) + " - " +
                                  reactions.loads.at(key.load) + " - " + reaction.name + " = " +
                                  numberText(reaction.value, 2) + " " + std::string(unitName(reaction.unit))});
}

/// A damaged file is reported, and the others are still offered.
std::vector<Offer> offersBeside(std::string_view path, int unit) {
    std::vector<Offer> offers;
    for (const SourcePosition& position : positionsBeside(path)) {
        const std::string file = position.fileName().append(reactionFileExtension);
        // A position without a reactions file is passed over silently. The file is parsed before
        // addOffers is entered, so a damaged one adds no lines at all. An error from
        // positionsBeside arises outside this block and ends the whole dialog.
        try {
            if (os::exists(file))
                addOffers(offers, position, os::parseFile(file, Reactions::parse), unit);
        } catch (const os::FileError& error) {
            warn("Die Reaktionen der Position \"" + fromDos(position.name()) + "\" sind nicht lesbar.\n" +
                 error.what());
        }
    }
    return offers;
}

std::optional<Choice> choose(const std::vector<Offer>& offers, Choice start, bool linkable) {
    if (offers.empty()) {
        warn("Keine Position dieses Projekts stellt passende Auflagerreaktionen bereit.");
        return std::nullopt;
    }
    std::vector<std::string> entries;
    entries.reserve(offers.size());
    // Same order as `offers`, so that a selected row is also the index of its offer.
    for (const Offer& offer : offers)
        entries.push_back(fromDos(offer.text));
    const auto dialog = window::backend().createDialog(layout);
    dialog->setEntries(BindpickList, entries, start.offer);
    dialog->setText(BindpickFactor, factorText(start.factor));
    dialog->setEnabled(BindpickLink, linkable);
    dialog->setFocus(BindpickList);

    // Cancel ends the loop. Other commands, or a button pressed with no row selected, just wait
    // for the next one.
    for (int command = 0; (command = dialog->waitCommand()) != BindpickCancel;) {
        const std::optional<int> offer = dialog->selection(BindpickList);
        if (!offer || (command != BindpickLink && command != BindpickCopy))
            continue;
        // Read as a mask field reads a typed number, so that a slip such as "1-2" is no factor of 0.01.
        const std::optional<double> factor = parseTypedNumber(dialog->text(BindpickFactor));
        // The product is only tested here, not returned. A factor of 1e300 on a reaction of 1e10
        // would overflow to infinity and is refused like a text that is no number.
        if (factor && std::isfinite(*factor * offers[*offer].value))
            return Choice{*offer, *factor, command == BindpickLink};
        warn("Der Faktor muss eine Zahl sein, zum Beispiel 1,35.");
        dialog->setFocus(BindpickFactor);
    }
    return std::nullopt;
}

} // namespace
} // namespace vx

int DoModalLoadTransferDialog(int32_t* id, int16_t unit, int32_t* support, int32_t* load, int32_t* reaction,
                              double* factor, double* value, int32_t*, int32_t*, int32_t*, char* sourcePath,
                              char* name) {
    using namespace vx;
    // No std::exception may cross the C interface: it is shown as a warning, and the caller gets 0
    // as after a cancel.
    try {
        const std::string path = windowsToDos(sourcePath);
        const std::vector<Offer> offers = offersBeside(path, unit);
        // With an id of 0 the caller's factor is ignored and the dialog starts at 1.
        Choice start{.factor = *id != 0 ? *factor : 1};
        // Source path and key must both match. If the earlier reaction no longer exists, the first
        // line stays selected, but the factor is kept.
        for (int index = 0; *id != 0 && index < std::ssize(offers); ++index)
            if (offers[index].sourcePath == path && offers[index].key == ReactionKey{*support, *load, *reaction})
                start.offer = index;

        const std::optional<Choice> choice = choose(offers, start, unit != BindAnyUnit);
        if (!choice)
            return 0;
        const Offer& offer = offers[choice->offer];
        // An id of 0 becomes 1, and -5 becomes 5, which a frozen copy stores as -5 again.
        // INT32_MIN is first raised to -INT32_MAX, since its absolute value does not fit into 32
        // bits.
        const int32_t number = std::max(std::abs(std::max(*id, -INT32_MAX)), 1);
        *id = choice->live ? number : -number;
        *support = offer.key.support;
        *load = offer.key.load;
        *reaction = offer.key.reaction;
        *factor = choice->factor;
        *value = offer.value;
        copyText(offer.sourcePath, sourcePath);
        copyText(offer.text, name);
        return 1;
    } catch (const std::exception& error) {
        warn(error.what());
        return 0;
    }
}
