// Edit masks, the tolerant sign, bits and the index helpers.
#include "base/edit_mask.h"
#include "base/error.h"
#include "base/small_numbers.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(EditMask, TakesTheValueIntoTheFirstMask) {
    const struct {
        const char* text;
        float value;
        const char* expected;
    } cases[] = {
        {"b = ###.## cm, h = ##", 12.5F, "b =  12.50 cm, h = ##"},
        {"ohne Maske", 1, "ohne Maske"},
        {"###", 7.9F, "  7"},
        {"###", -7.9F, " -7"},
        {"###", 1e30F, "***"},
        {"###.##", -0.5F, " -0.50"},
        {"##.##", -0.25F, "-0.25"},
        {"##.##", -0.001F, " 0.00"},
        {"#.##", 0.25F, "0.25"},
        {"#.##", 123.4F, "****"},
    };
    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ(Using(text, value), expected);
}

TEST(EditMask, IsMadeFromAFormatCode) {
    EXPECT_EQ(Susing("f7.2"), "####.##");
    EXPECT_EQ(Susing("F2.0"), "##");
    EXPECT_THROW(Susing("f2.5"), Error);
}

TEST(SmallNumbers, TheToleranceItselfIsNotZero) {
    EXPECT_EQ(Ird_signReal(0.000009F), 0);
    EXPECT_EQ(Ird_signReal(0.00001F), 1);
    EXPECT_EQ(Ird_signReal(-0.00001F), -1);
    EXPECT_EQ(Ird_signDouble(-0.0000009), 0);
    EXPECT_EQ(Ird_signDouble(0.000001), 1);
}

TEST(SmallNumbers, BitsReachTheSignBit) {
    EXPECT_EQ(Bitfunkc_set(5, false, 2), 1);
    EXPECT_EQ(Bitfunkc_set(5, true, 1), 7);
    EXPECT_TRUE(Bitfunkc_test(Bitfunkc_set(0, true, 31), 31));
    EXPECT_TRUE(Bitfunkc_testClear(-2, 0));
}

TEST(SmallNumbers, TheFirstRowIsItsOwnPredecessor) {
    const struct {
        int n;
        int expected;
    } cases[] = {{1, 1}, {2, 1}, {5, 4}, {0, -1}, {-3, -4}};
    for (const auto [n, expected] : cases)
        EXPECT_EQ(Irz(n), expected) << n;
    EXPECT_TRUE(Irr(3, 3));
    EXPECT_FALSE(Irr(3, 4));
    EXPECT_FALSE(Irr(-1, 1));
}

} // namespace
} // namespace vx
