// Keeps the stress points and cut lines in step with the numbering of the section's elements.
#include "programs/input/stress/stress_masks.h"

namespace vx {
namespace {

template <class Entry>
void syncList(std::vector<Entry>& entries, ElementChange change, int element) {
    using enum ElementChange;
    if (change == AllReplaced)
        entries.clear();
    if (change == Reshaped || change == Deleted)
        std::erase_if(entries, [=](const Entry& entry) { return entry.element == element; });
    for (Entry& entry : entries) {
        if (change == Deleted && entry.element > element)
            --entry.element;
        if (change == Inserted && entry.element >= element)
            ++entry.element;
    }
}

} // namespace

void Qs_m2b_syncPoints(StressInput& stress, ElementChange change, int element) {
    syncList(stress.points, change, element);
    syncList(stress.cutLines, change, element);
}

} // namespace vx
