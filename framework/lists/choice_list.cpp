// Building choice lists, and finding the entry that a field's contents stand for.
#include "framework/lists/choice_list.h"

#include "base/code_page.h"
#include "base/text.h"
#include "suite/services/kitbase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {
namespace {

// Added to the mode in the list word of a must-match list.
constexpr int mustMatchOffset = 10;
// Mask files pack a run of columns as first * 100 + count.
constexpr int columnCodeBase = 100;
constexpr float valueTolerance = 0.001F;
// The type letter of a text field.
constexpr char textType = 'S';

template <class Predicate>
std::optional<int> firstEnabled(const ChoiceList& list, Predicate matches) {
    // Disabled entries are passed over here, so none of the searches below can return one. The
    // result is an index into all entries, not a line on the screen.
    const auto found =
        std::ranges::find_if(list.entries, [&](const ChoiceEntry& entry) { return !entry.disabled && matches(entry); });
    if (found == list.entries.end())
        return std::nullopt;
    return static_cast<int>(found - list.entries.begin());
}

} // namespace

// The word -14 gives a list in the mask (negative) that must match (14 is above 10) with mode 14 -
// 10 = 4, `Marks`. The word 10 itself is not above the offset; like 0 and other unknown numbers it
// falls back to `Proposals`.
void ChoiceList::setListWord(int word) {
    const long long magnitude = std::llabs(word);
    inMask = word < 0;
    mustMatch = magnitude > mustMatchOffset;
    const long long number = mustMatch ? magnitude - mustMatchOffset : magnitude;
    const bool known = number >= 1 && number <= static_cast<int>(ListMode::MarkOnce);
    mode = known ? static_cast<ListMode>(number) : ListMode::Proposals;
}

ChoiceList rdpull(const CurrentMask& mask, int number) {
    if (number > maskMaxLists)
        Error_Message(toWindows("           PullDownNummer > 10 ist unzuläßig            ").c_str());
    // A number that is too high has had its message and also ends here. The range is tested before
    // `mask.list` is called.
    if (number < 1 || number > maskMaxLists || mask.list(number).mode == 0)
        return {};

    const ListDefinition& definition = mask.list(number);
    ChoiceList list{.origin = {definition.row, definition.column}, .width = definition.width};
    list.setListWord(definition.mode);
    // A numeric entry's code is its number in digits; without a number the second text is the code
    // and the value is 0. A packed `valueColumns` of 205 means a highlight from character 2, 5
    // characters long.
    for (const ListDefinitionEntry& line : definition.entries)
        list.entries.push_back({.text = line.text,
                                .code = line.value ? std::to_string(*line.value) : line.secondText,
                                .value = static_cast<float>(line.value.value_or(0)),
                                .hotPosition = definition.valueColumns / columnCodeBase,
                                .hotLength = definition.valueColumns % columnCodeBase});
    return list;
}

ChoiceList nameList(std::span<const std::string> names, Cell origin, int width, int visibleCount) {
    ChoiceList list{.origin = origin, .width = width, .visibleCount = visibleCount};
    // The size is read before the entry is added, so the first name gets the value 1.
    for (const std::string& name : names)
        list.entries.push_back(
            {.text = " " + name, .code = name, .value = static_cast<float>(list.entries.size() + 1)});
    return list;
}

void Pulloe(ChoiceList& list, char type, std::uint32_t entryBits) {
    // Stops when the bits or the entries run out. 32 bits reach entries 0 to 31; later ones stay
    // as they are.
    for (int index = 0; index < std::ssize(list.entries) && entryBits != 0; ++index, entryBits >>= 1) {
        if ((entryBits & 1U) == 0)
            continue;
        ChoiceEntry& entry = list.entries[index];
        if (type == textType) {
            entry.value = 0;
        } else if (std::exchange(entry.marked, false) && list.onMark) {
            list.onMark(index, false); // whoever keeps the marks must not count this one any longer
        }
        entry.disabled = true;
    }
}

std::optional<int> Lmpuln(const ChoiceList& list, float number) {
    return firstEnabled(list,
                        [&](const ChoiceEntry& entry) { return std::abs(entry.value - number) < valueTolerance; });
}

std::optional<int> Lmpuls(const ChoiceList& list, std::string_view typed) {
    // Fields come padded with blanks, so these are dropped first, and an empty field stands for no
    // entry.
    typed = trimRight(typed);
    if (typed.empty())
        return std::nullopt;

    // A whole name goes first, so that "L 50x5" is not taken for an earlier "L 50x50".
    if (const auto same = firstEnabled(list, [&](const ChoiceEntry& entry) { return trimRight(entry.code) == typed; }))
        return same;
    // The exact spelling was tried first, so of two codes that differ only in case each can still
    // be reached.
    const auto whole = firstEnabled(list, [&](const ChoiceEntry& entry) {
        return equalsIgnoringCase(trimRight(entry.code), typed) || equalsIgnoringCase(trimRight(entry.text), typed);
    });
    if (whole)
        return whole;

    const int length = static_cast<int>(typed.size());
    // Where new texts are allowed, a typed beginning may be a text of its own and must not turn
    // into an entry's code. Highlighted letters still choose an entry there.
    const bool takesNewTexts = list.mode == ListMode::Proposals && !list.mustMatch;
    return firstEnabled(list, [&](const ChoiceEntry& entry) {
        // With the highlight at character 3 and two typed letters, characters 3 to 4 of the text
        // are compared. `hotLength` plays no part, so typing may go on past the highlight.
        if (entry.hotPosition > 0)
            return equalsIgnoringCase(columns(entry.text, entry.hotPosition, entry.hotPosition + length - 1), typed);
        return !takesNewTexts && equalsIgnoringCase(padded(entry.code, length), typed);
    });
}

} // namespace vx
