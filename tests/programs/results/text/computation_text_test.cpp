// The computation text: what the computation makes of it must be the section that the user has seen.
#include "base/error.h"
#include "base/records.h"
#include "programs/input/record/input_record.h"
#include "programs/results/text/computation_text.h"
#include "section/thinwall/holes.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/results/sections.h"
#include "tests/support/sandbox.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

#include <random>

namespace vx::test {
namespace {

using testing::ElementsAre;

// Checks the text that `Sxv_arb1` makes of a section, partly by its words and partly by what the
// computation finds through `resultsOf`. The second way compares the results with the geometry: a
// hole must be deducted where it is drawn, a cut must have its width, and plates that touch must
// stay one section. The constructor puts the shipped data into the sandbox before a test body
// runs.
class ComputationText : public testing::Test {
protected:
    ComputationText() { sandbox.addShippedData(); }

    Sandbox sandbox;
};

TEST_F(ComputationText, NamesRoundPartsByTheCornerOfTheirBox) {
    // Both parts are inserted by their centre (1, 2), while the text names the corner of the box
    // around them. The circle of 0.4 gives 1 - 0.2 = 0.8 and 2 - 0.2 = 1.8, the polygon of 0.6
    // gives 0.7 and 1.7.
    const SolidPart polygon{.shape = SolidShape::RegularPolygon, .insertion = {1, 2}, .dimensions = {5.5F, 0.6F}};
    const std::vector<std::string> lines =
        splitLines(Sxv_arb1(solidInput({circlePart({1, 2}, 0.4F, Material::Reinforcement), polygon})));
    // An `ASSERT`, because the lines below are taken by index.
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_THAT(words(lines[4]), ElementsAre("6", "0", "3", "0.800000", "1.800000"));
    EXPECT_THAT(words(lines[6]), ElementsAre("12", "6", "1", "0.700000", "1.700000"));
    EXPECT_EQ(words(lines[7]).size(), 14U);
    EXPECT_LE(lines[7].size(), 159U);
}

TEST_F(ComputationText, RefusesAValueThatDoesNotFit) {
    // A number too wide for its field must raise an error; cut short, it would describe another
    // section.
    EXPECT_THROW(Sxv_arb1(solidInput({rectanglePart({}, 1000, 1)})), Error);
}

TEST_F(ComputationText, DeductsEveryHoleWhereItIsDrawn) {
    using enum ShapeKind;
    // The sides are the numbers under which each shape knows its walls. Round tube and plate have
    // a single wall, numbered 0.
    const std::pair<ShapeKind, std::vector<int>> walls[] = {
        {I, {1, 2, 3}}, {Channel, {1, 2, 3}}, {Angle, {1, 2}}, {RoundTube, {0}}, {RectangularTube, {1, 2, 3, 4}},
        {T, {1, 2}},    {Z, {1, 2, 3}},       {Plate, {0}}};
    for (const auto& [kind, sides] : walls) {
        for (const int side : sides) {
            for (const float angle : {0.0F, 90.0F}) {
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " side " << side << " angle " << angle);
                // A plate is turned by the letter of its axis, the other shapes by their angle.
                const ThinElement whole =
                    kind == Plate ? samplePlate(0.2F, 0.01F, angle == 0 ? 'Y' : 'Z') : shippedProfile(kind, angle);
                const ThinHole hole{side, kind == RoundTube ? 60 : 0.018F, 0.008F};
                const auto gross = resultsOf(thinInput({whole})).thin.value();
                const auto net = resultsOf(thinInput({drilled(whole, {hole})})).thin.value();

                // The gross centroid is the origin, so the net area and the hole balance about it.
                const Point deducted = Point{net.sy, net.sz} * (-net.Ax / (gross.Ax - net.Ax));
                // The centre of the hole's box stands for its centroid. With a gross area of 10, a
                // net area of 9 and a net centroid at 0.1, the deducted 1 must lie at -0.9 to
                // balance. The tolerance of 3e-4 is 0.3 mm.
                const Box drawn = boundingBox(holeOutline(whole, hole));
                EXPECT_LT(distance(deducted, (drawn.min + drawn.max) / 2), 3e-4);
            }
        }
    }
}

TEST_F(ComputationText, TakesCutWidthsAsMillimetres) {
    const auto shearAtCut = [](float width) {
        const StressInput stress{.loadCases = {{.shearZ = 100}}, .cutLines = {{.width1 = width}}};
        return resultsOf(loaded(thinInput({samplePlate(0.3F, 0.01F, 'Z')}), stress)).stresses.value().cases[0][0].tau;
    };
    // The peak in a rectangle is 1.5 times the force over the area, here 50000. A width of 0 takes
    // the plate's own thickness and so agrees with 10 mm; 5 mm halves the width and doubles the
    // stress.
    const double expected = 1.5 * 100 / (0.3 * 0.01);
    EXPECT_NEAR(std::abs(shearAtCut(0)), expected, 1);
    EXPECT_NEAR(std::abs(shearAtCut(10)), expected, 1);
    EXPECT_NEAR(std::abs(shearAtCut(5)), 2 * expected, 1);
}

TEST_F(ComputationText, KeepsTouchingPlatesTogether) {
    // The fixed seed repeats the same sections from run to run, so that a failure can be
    // reproduced.
    std::mt19937 random(8);
    // Tenths of a millimetre; sizes are even, so that the centres can be typed too.
    const auto pick = [&](int low, int high) { return 2 * std::uniform_int_distribution(low / 2, high / 2)(random); };
    for (int round = 0; round < 360; ++round) {
        // Units change with a period of three and shapes with a period of two, so each of the six
        // combinations gets 60 rounds.
        const LengthUnit unit{round % 3 + 1};
        const bool channel = round % 2 == 0;
        const int h = pick(1000, 20000), s = pick(40, 300), b = pick(800, 6000), t = pick(60, 500);
        const int y = pick(-30000, 30000), z = pick(-30000, 30000);
        const auto typed = [&](int length) {
            // Takes the length from tenths of a millimetre to the user's unit and back to the
            // stored one, so that it carries the rounding of a typed value.
            return storedLength(static_cast<float>(length * lengthFactor(unit) / 10000), unit);
        };
        // A channel's flange starts at the web's face and ends flush with the web: for s = 100 and
        // b = 1000 its centre is 550 from the web's axis, and its near edge is at 50. Otherwise
        // the flange lies across the web's end, half of both heights away. Either way the plates
        // only touch, without overlap.
        const auto flange = [&](int side) {
            return channel ? samplePlate(typed(b), typed(t), 'Y', typed(y + (s + b) / 2), typed(z + side * (h - t) / 2))
                           : samplePlate(typed(b), typed(t), 'Y', typed(y), typed(z + side * (h + t) / 2));
        };
        const SectionInput input =
            thinInput({samplePlate(typed(h), typed(s), 'Z', typed(y), typed(z)), flange(-1), flange(1)}, unit);

        // The detour through the input record lets the rounding of the stored values take part as
        // well.
        const compute::sectionResults results = resultsOf(parseInputRecord(writeInputRecord(input)));
        // If rounding had opened a gap, the computation would fail or find no shear flow.
        // `failed()` is asked first, because `thin` is dereferenced after it.
        ASSERT_FALSE(results.failed() || compute::lacksShearFlow(*results.thin)) << Sxv_arb1(input);
        ASSERT_GT(results.thin->Iom, 0) << Sxv_arb1(input);
        // Compares two truths, so it works both ways: the channels must pass the bound, and the
        // symmetric sections must not.
        ASSERT_EQ(results.thin->ym < -1e-3, channel) << Sxv_arb1(input);
    }
}

} // namespace
} // namespace vx::test
