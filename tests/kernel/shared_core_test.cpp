// What the kernel shares with the driver: the data-line reader, the plane geometry and the results codec.
#include "base/error.h"
#include "kernel/results_block.h"
#include "tests/kernel/mechanics.h"

namespace vx::kernel {
namespace {

using test::near;

// Checks the kernel's shared helpers with small literal cases: which lines count as data, how
// numbers are scanned, plane geometry with its tolerances, and the results block as bytes. The
// cases sit mostly at the limits, with accepted and refused input side by side. Only the last test
// runs a section calculation, to have a real result to write and read back.
TEST(DataLines, BeginWithANumber) {
    for (const char* line : {"  12.5", "-3", ".5", "-.5\n", "\t7", "- 5", "\x84 1"})
        EXPECT_TRUE(isDataLine(line)) << line;
    for (const char* line : {"+5", "b 1", "", "   ", "\n1", "-", "--1", "-.", "! 3"})
        EXPECT_FALSE(isDataLine(line)) << line;
    DataLineReader lines("Kopf 1\r\n" + std::string(159, 'x') + "4 5\n\n6", 1003);
    EXPECT_EQ(lines.nextDataLine(), "4 5\n");
    EXPECT_EQ(lines.nextDataLine(), "6");
    EXPECT_EQ(lines.nextDataLine(), std::nullopt);
    EXPECT_EQ(lines.lineCount(), 2);
}

TEST(DataLines, YieldOnlyFiniteNumbersThatFit) {
    std::int16_t code = 0;
    std::uint16_t count = 0;
    int decimal = 0;
    double real = 0;
    // The target's type decides the base: the 16-bit values take C prefixes, so -010 is octal -8
    // and 0x10 is 16, while the int reads 010 as ten. Text after the last wanted value is ignored.
    ASSERT_TRUE(scanValues(" -010 0x10\t010 +.25E-01 Rest", code, count, decimal, real));
    EXPECT_EQ(std::tuple(code, count, decimal, real), std::tuple(-8, 16, 10, 0.025));
    // Too few numbers, values that are not finite, doubled signs and a decimal comma all fail.
    // 65537 must not wrap to 1 in 16 bits.
    for (const char* line : {"1", "1 nan", "1 -inf", "1 1e999", "1 --2", "1 +-2", "1,5 2", "65537 1", "1 *****"})
        EXPECT_FALSE(scanValues(line, count, real)) << line;
}

TEST(PlaneGeometry, APointOnASegmentIsWithinItsBoxAndOffItsLineAlongOneAxis) {
    // The limit lies between 5e-9 and 1.2e-8. The offset is taken along z, and along y only for a
    // vertical segment, so it isn't the perpendicular distance.
    const struct {
        Point from, to, point;
        bool on;
    } cases[] = {
        {{0, 0}, {1, 0}, {0.5, 0.000000005}, true},
        {{0, 0}, {1, 0}, {0.5, 0.00000002}, false},
        {{0, 0}, {1, 0}, {1.00000002, 0}, false}, // beyond the box
        {{0, 0}, {1, 0}, {1, 0}, true},
        {{0, 0}, {1, 1}, {0.5, 0.500000012}, false},     // 1.2e-8 along z, though only 0.85e-8 across the line
        {{0, 0}, {0.001, 1}, {0.000500005, 0.5}, false}, // 5e-9 across a steep line, 5e-6 along z
        {{0, 0}, {0, 1}, {0.000000005, 0.5}, true},      // a vertical one, along y
        {{0, 1}, {0, 0}, {-0.000000005, 0.25}, true},
        {{2, 2}, {2, 2}, {2.000000005, 1.999999995}, true}, // no length: all that its box holds
    };
    for (const auto& [from, to, point, on] : cases)
        EXPECT_EQ(pointOnSegment(from, to, point), on) << point.y << ' ' << point.z;
}

TEST(PlaneGeometry, Tolerances) {
    // Directions half a turn apart count as the same, as for axes without a sense.
    EXPECT_EQ(angleDiff180(10, 190), 0);
    EXPECT_EQ(angleDiff180(100, 10), 90);
    EXPECT_LT(angleDiff180(1e300, 0), 180);
    // Compared exactly: a cosine of 270 degrees taken in radians would leave about 1e-16 instead
    // of 0.
    EXPECT_EQ(unitVector(270), (Point{0, -1}));
}

TEST(PlaneGeometry, ClipsConcavePolygonsInEitherSense) {
    Polygon u{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The part behind the normal is kept. Below z = 1.5 the U has 3 + 2 * 0.5 = 4 of area, its
    // moment about the cut is 3 * 1 + 1 * 0.25 = 3.25, and the cut crosses two legs of width 1.
    const std::pair<HalfPlane, ClippedArea> cases[] = {
        {{{0, 1.5}, {0, 1}}, {4, 3.25, 2}},
        {{{0, 1.5}, {0, -1}}, {1, 0.25, 2}},
        {{{7, 1}, {0, 1}}, {3, 1.5, 3}}, // along an edge
        {{{0, 0}, {0, 1}}, {0, 0, 0}},
        {{{4, 0}, {1, 0}}, {5, 12.5, 0}},
        {{{1, 0}, unitVector(45)}, {0.5, std::sqrt(0.5) / 6, std::sqrt(2)}},
    };
    for (const auto& [side, expected] : cases) {
        // The second reversal restores the order, so the next case starts from the same polygon.
        for (int sense = 0; sense < 2; ++sense, std::ranges::reverse(u))
            EXPECT_THAT(clipPolygon(u, side),
                        testing::FieldsAre(near(expected.area), near(expected.moment), near(expected.cutWidth)));
    }
}

TEST(ResultsBlock, ReadsWhatItWroteAndRefusesDamage) {
    const SectionResult result = test::computed({test::rolled(ProfileFamily::Z)});
    const std::string file = writeResultsHeader(thinHeader(result, {})) + writeThinBlock(result);
    // Compares the bytes of a second writing, which covers whatever the block stores without
    // naming its fields.
    EXPECT_EQ(writeThinBlock(parseThinBlock(file)), writeThinBlock(result));
    const auto patched = [&file](std::size_t offset) {
        return std::string(file).replace(offset, 4, "\xff\xff\xff\x7f");
    };
    for (const std::string& damaged : {file.substr(0, file.size() - 1), file.substr(0, 100), patched(16), patched(60),
                                       patched(200), writeResultsHeader({})})
        EXPECT_THROW(parseThinBlock(damaged), DataError);
}

} // namespace
} // namespace vx::kernel
