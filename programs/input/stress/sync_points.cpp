// Keeps the stress points and cut lines in step with the numbering of the section's elements, and on their material.
#include "programs/input/stress/elements.h"
#include "programs/input/stress/stress_masks.h"
#include "programs/input/stress/stress_table.h"

namespace vx {
namespace {

// Moves stress points and cut lines along when the section's elements change, touching their
// element numbers but not their places. A single known change, such as one deleted element, edits
// the lists by number alone. When a window may have changed several elements, the lists are
// instead rebuilt from a copy taken beforehand: each entry is matched against the elements before
// and after, and those left without an element are dropped and counted.
template <class Entry>
void syncList(std::vector<Entry>& entries, ElementChange change, int element) {
    using enum ElementChange;
    if (change == AllReplaced)
        entries.clear();
    if (change == Reshaped || change == Deleted)
        std::erase_if(entries, [=](const Entry& entry) { return entry.element == element; });
    for (Entry& entry : entries) {
        // With element 3 deleted, an entry on 4 moves to 3; with one inserted at 3, an entry on 3
        // moves to 4. Entries on a deleted element are already gone here.
        if (change == Deleted && entry.element > element)
            --entry.element;
        if (change == Inserted && entry.element >= element)
            ++entry.element;
    }
}

/// The element of the section that now carries `entry`, whose number counts among `before`.
template <class Entry>
std::optional<int> elementNowOf(const Entry& entry, const SectionInput& input, std::span<const ThinElement> before) {
    const std::span<const ThinElement> after = input.thin.elements();
    const int count = static_cast<int>(after.size());
    const int own = entry.element;
    const auto carries = [&](int element) { return liesOnElement(input, element, entry.at.point()); };
    if (own >= 1 && own <= std::ssize(before)) {
        const ThinElement& old = before[own - 1];
        if (own <= count && after[own - 1] == old)
            return own;
        // The unchanged element may have a new number; of several equal ones the first is taken.
        if (const auto same = std::ranges::find(after, old); same != after.end())
            return static_cast<int>(same - after.begin()) + 1;
    }
    if (!hasPlace(entry)) // with as many elements as before, its own has only changed
        return own >= 1 && own <= count && count == std::ssize(before) ? std::optional(own) : std::nullopt;
    if (carries(own))
        return own;
    // The lowest number wins where several elements hold the place.
    for (int element = 1; element <= count; ++element)
        if (carries(element))
            return element;
    return std::nullopt;
}

template <class Entry>
int keepList(std::vector<Entry>& entries, const std::vector<Entry>& kept, const SectionInput& input,
             std::span<const ThinElement> before) {
    // `kept` must be a separate copy, not the list being refilled, or this would empty it as well.
    entries.clear();
    for (Entry entry : kept) {
        const std::optional<int> element = elementNowOf(entry, input, before);
        if (!element)
            continue;
        entry.element = *element;
        const auto searchesThere = [&](const Entry& other) { return !hasPlace(other) && other.element == *element; };
        // Two searches can end on one element after renumbering; the earlier in the list stays,
        // and the later counts as dropped.
        if (!hasPlace(entry) && std::ranges::any_of(entries, searchesThere))
            continue; // an element has one search at most
        entries.push_back(entry);
    }
    return static_cast<int>(kept.size() - entries.size());
}

} // namespace

DroppedEntries Qs_m2b_keepOnMaterial(SectionInput& input, const StressInput& kept,
                                     std::span<const ThinElement> before) {
    return {keepList(input.stress.points, kept.points, input, before),
            keepList(input.stress.cutLines, kept.cutLines, input, before)};
}

void Qs_m2b_syncPoints(StressInput& stress, ElementChange change, int element) {
    syncList(stress.points, change, element);
    syncList(stress.cutLines, change, element);
}

} // namespace vx
