// The description of a position's load-transfer data.
#include "suite/services/kitbase.h"

#include <gmock/gmock.h>

#include <span>

namespace {

using testing::ElementsAre;

// Fills one list through the C interface in the order loads, nodes, elements, and checks the 0 or
// 1 each call returns against the count or element number it was given. The end compares the
// stored entries with the caller's arrays.
TEST(LoadLists, HoldTheCallersValuesAndRefuseAnElementThatIsNotThere) {
    const int32_t values[] = {2, 3, 5, 7};
    const TransferPair pairs[] = {{11, 12}, {21, 22}, {31, 32}};
    TransferName names[] = {"St\x81tze", "Wand", "Knoten", "Stab 1", "Stab 2"};
    lw_bfree(lw_fill_slw(0, values, 0, 0, 0));

    LoadTransferList* list = lw_fill_slw(0, values, 8, 9, 0);
    EXPECT_EQ(lw_fill_index(list, 1, values), 0);
    EXPECT_EQ(lw_fill_loads(list, -1, values, values, names), 0);
    ASSERT_EQ(lw_fill_loads(list, 2, values, values + 2, names), 1);
    ASSERT_EQ(lw_fill_nodes(list, 1, values, values + 1, names + 2, pairs, pairs + 1, pairs + 2), 1);
    ASSERT_EQ(lw_fill_elems(list, 2, values, values, names + 3, values), 1);
    EXPECT_EQ(lw_fill_index(list, 0, values) + lw_fill_index(list, 3, values), 0);
    ASSERT_EQ(lw_fill_index(list, 2, values), 1);

    // This compares addresses: the list points at the caller's own name, so the array must outlive
    // the list. The DOS byte 81 has become the Windows byte FC in that same array.
    EXPECT_EQ(list->loads[0].name, names[0]);
    EXPECT_STREQ(names[0], "St\xFCtze");
    EXPECT_EQ(list->loads[1].value, 7);
    EXPECT_THAT(list->nodes[0].p3, ElementsAre(31, 32));
    EXPECT_EQ(list->elements[0].indices, nullptr);
    // The second element's count is values[1], which is 3, so the span stops before the 7.
    EXPECT_THAT(std::span(list->elements[1].indices, list->elements[1].indexCount), ElementsAre(2, 3, 5));
    lw_bfree(list);
}

} // namespace
