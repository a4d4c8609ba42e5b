// Building and releasing a description of load-transfer data.
#include "suite/services/load_lists.h"

#include "base/code_page.h"
#include "suite/services/boundary.h"

#include <memory>
#include <new>

namespace {

const char* windowsName(TransferName& name) {
    vx::dosToWindows({name, sizeof name}).copy(name, sizeof name);
    return name;
}

/// Gives the empty `array` `count` entries, of which number i is `entryAt(i)`.
template <typename Entry>
int fill(Entry*& array, int32_t& storedCount, int32_t count, const auto& entryAt) {
    return !array && count >= 0 && vx::attempt([&] {
        auto entries = std::make_unique<Entry[]>(count);
        for (int32_t i = 0; i < count; ++i)
            entries[i] = entryAt(i);
        array = entries.release();
        storedCount = count;
    });
}

} // namespace

LoadTransferList* lw_fill_slw(int32_t, const int32_t* addressedValue, int32_t firstValue, int32_t secondValue,
                              int32_t) {
    return new (std::nothrow) LoadTransferList{.firstValue = firstValue,
                                               .secondValue = secondValue,
                                               .fileName = "arb16",
                                               .addressedValue = *addressedValue,
                                               .marks = {0, 0, 1}};
}

int lw_fill_loads(LoadTransferList* list, int32_t count, const int32_t* ids, const int32_t* values,
                  TransferName* names) {
    const auto loadAt = [&](int32_t i) { return TransferLoad{ids[i], values[i], windowsName(names[i])}; };
    return list && fill(list->loads, list->loadCount, count, loadAt);
}

int lw_fill_nodes(LoadTransferList* list, int32_t count, const int32_t* a, const int32_t* b, TransferName* names,
                  const TransferPair* p1, const TransferPair* p2, const TransferPair* p3) {
    const auto nodeAt = [&](int32_t i) {
        return TransferNode{
            a[i], b[i], windowsName(names[i]), 0, {p1[i][0], p1[i][1]}, {p2[i][0], p2[i][1]}, {p3[i][0], p3[i][1]}};
    };
    return list && fill(list->nodes, list->nodeCount, count, nodeAt);
}

int lw_fill_elems(LoadTransferList* list, int32_t count, const int32_t* a, const int32_t* b, TransferName* names,
                  const int32_t* indexCounts) {
    const auto elementAt = [&](int32_t i) {
        return TransferElement{a[i], b[i], windowsName(names[i]), indexCounts[i], nullptr};
    };
    return list && fill(list->elements, list->elementCount, count, elementAt);
}

int lw_fill_index(LoadTransferList* list, int32_t element, const int32_t* indices) {
    if (!list || element < 1 || element > list->elementCount)
        return 0;
    TransferElement& entry = list->elements[element - 1];
    return fill(entry.indices, entry.indexCount, entry.indexCount, [&](int32_t i) { return indices[i]; });
}

void lw_bfree(LoadTransferList* list) {
    if (!list)
        return;
    for (int32_t i = 0; i < list->elementCount; ++i)
        delete[] list->elements[i].indices;
    delete[] list->elements;
    delete[] list->nodes;
    delete[] list->loads;
    delete list;
}
