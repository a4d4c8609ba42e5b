// The rules for plates, rows and holes.
#include "section/thinwall/checks.h"

#include "tests/support/profiles/sample_profiles.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using enum ShapeKind;
using test::drilled;
using test::samplePlate;
using test::sampleProfile;

// A message of 0 stands for a section without complaint. The index stays empty where the complaint
// concerns the section as a whole.
struct Case {
    const char* what;
    std::vector<ThinElement> elements;
    int message = 0;
    std::optional<std::size_t> index{};
};

void expectVerdicts(ThinKind kind, const std::vector<Case>& cases) {
    for (const Case& given : cases) {
        ThinSection section;
        section.kind = kind;
        // Plates and rows get the same elements, so the kind alone decides which rules apply to
        // them.
        section.plates = section.rows = given.elements;
        // A rolled section takes the first element as its profile. `at` throws on an empty list,
        // so an empty case cannot be given for this kind.
        if (kind == ThinKind::Rolled)
            section.rolledProfile = given.elements.at(0);
        const std::optional<ThinComplaint> complaint = checkThinSection(section);
        EXPECT_EQ(complaint ? static_cast<int>(complaint->message) : 0, given.message) << given.what;
        EXPECT_EQ(complaint ? complaint->index : std::nullopt, given.index) << given.what;
    }
}

// The flange covers z from -0.005 to 0.005, and the web, centred at 0.055, begins at 0.005, so the
// two just touch.
const ThinElement flange = samplePlate(0.2F, 0.01F, 'Y');
const ThinElement web = samplePlate(0.1F, 0.01F, 'Z', 0, 0.055F);

TEST(ThinChecks, PlatesFollowTheSameRulesInBothKinds) {
    const ThinElement strip = samplePlate(0.06F, 0.01F, 'Y');
    // An overlap of 5 µm passes (0.054995) and one of 20 µm does not (0.05498). For a section with
    // too few plates or with all of them along one axis, the index is the number of plates, the
    // place where the next would go. The hole at -0.095 with 12 mm reaches -0.101, past the
    // flange's end at -0.1. Holes that meet at 0.05 are allowed, but the two in the strip cover
    // its whole 0.06 and cut it in two.
    const std::vector<Case> cases{
        {"a T", {flange, web}},
        {"corner contact", {flange, samplePlate(0.1F, 0.01F, 'Z', 0.105F, 0.055F)}},
        {"an overlap within the tolerance", {flange, samplePlate(0.1F, 0.01F, 'Z', 0, 0.054995F)}},
        {"an overlap beyond it", {flange, samplePlate(0.1F, 0.01F, 'Z', 0, 0.05498F)}, -18, 1},
        {"no thickness", {flange, samplePlate(0.1F, 0, 'Z')}, -11, 1},
        {"b = t", {samplePlate(0.01F, 0.01F, 'Y'), web}, -28, 0},
        {"one plate", {flange}, -29, 1},
        {"all along y", {flange, samplePlate(0.2F, 0.01F, 'Y', 0, 0.01F)}, -30, 2},
        {"all along z", {web, samplePlate(0.1F, 0.01F, 'Z', 0.01F, 0.055F)}, -31, 2},
        {"a plate apart", {flange, web, samplePlate(0.1F, 0.01F, 'Y', 1, 0)}, -19},
        {"two pairs", {flange, web, samplePlate(0.2F, 0.01F, 'Y', 1), samplePlate(0.1F, 0.01F, 'Z', 1, 0.055F)}, -36},
        {"a 37 mm hole", {drilled(flange, {{0, 0.05F, 0.037F}}), web}},
        {"a 38 mm hole", {drilled(flange, {{0, 0.05F, 0.038F}}), web}, -35, 0},
        {"a hole over the edge", {web, drilled(flange, {{0, -0.095F, 0.012F}})}, -16, 1},
        {"holes end to end", {drilled(flange, {{0, 0.04F, 0.02F}, {0, 0.06F, 0.02F}}), web}},
        {"a hole covering another", {drilled(flange, {{0, 0.005F, 0.01F}, {0, 0, 0.03F}}), web}, -17, 0},
        {"cut through", {drilled(strip, {{0, -0.015F, 0.03F}, {0, 0.015F, 0.03F}}), web}, -37, 0},
    };
    expectVerdicts(ThinKind::Plates, cases);
    expectVerdicts(ThinKind::Rows, cases);
    // An empty list is tested apart, since its message differs between the kinds: -26 here and -27
    // for rows.
    expectVerdicts(ThinKind::Plates, {{"nothing", {}, -26, 0}});
}

TEST(ThinChecks, RowsMayTouchButNotOverlap) {
    const ThinElement beam = sampleProfile(I);
    const ThinElement cutting = samplePlate(0.2F, 0.01F, 'Y', 0, 0.02F);
    // The cover plate is 0.01 thick, so at -0.055 its lower face lies at -0.05, on the profile. At
    // -0.056 there is a gap, and at -0.0545 it sinks in by 0.5 mm. An overlap is reported for the
    // later element, whichever of the two is the plate. The plate within the web crosses no edge
    // of the profile and must still be found, while the diaphragm lies in the hollow of the tube,
    // which does not count as overlap.
    expectVerdicts(
        ThinKind::Rows,
        {{"nothing", {}, -27, 0},
         {"one profile", {beam}},
         {"a cover plate", {beam, samplePlate(0.2F, 0.01F, 'Y', 0, -0.055F)}},
         {"a cover plate 1 mm off", {beam, samplePlate(0.2F, 0.01F, 'Y', 0, -0.056F)}, -36},
         {"a cover plate 0.5 mm deep", {beam, samplePlate(0.2F, 0.01F, 'Y', 0, -0.0545F)}, -25, 1},
         {"a plate through the web", {beam, cutting}, -25, 1},
         {"the same, plate first", {cutting, beam}, -25, 1},
         {"a plate within the web", {beam, samplePlate(0.02F, 0.002F, 'Z')}, -25, 1},
         {"the same profile twice", {beam, beam}, -25, 1},
         {"channels back to back", {sampleProfile(Channel, 0.0155F), sampleProfile(Channel, -0.0155F, 0, 180)}},
         {"a diaphragm in a tube", {sampleProfile(RectangularTube), samplePlate(0.05F, 0.005F, 'Y')}},
         {"a fin on a tube", {sampleProfile(RoundTube), samplePlate(0.1F, 0.01F, 'Y', 0.15955F)}},
         {"a hole that does not fit", {drilled(beam, {{1, 0.016F, 0.02F}})}, -7, 0}});
}

TEST(ThinChecks, HolesOfProfiles) {
    const auto holes = [](ShapeKind kind, std::vector<ThinHole> list) {
        return std::vector{drilled(sampleProfile(kind), std::move(list))};
    };
    // For a rolled section the index is that of the hole in its list, not of an element as in the
    // tests above. A hole is given by its side, its position and its diameter. Holes on different
    // sides of a Z do not clash.
    expectVerdicts(ThinKind::Rolled,
                   {{"flush with the tip", holes(I, {{1, 0.015F, 0.02F}})},
                    {"over the tip", holes(I, {{1, 0.016F, 0.02F}}), -7, 0},
                    {"no diameter", holes(I, {{2, 0.03F, 0.02F}, {1, 0, 0}}), -1, 1},
                    {"channel", holes(Channel, {{1, 0.04F, 0.02F}, {2, -0.04F, 0.02F}, {3, 0.009F, 0.02F}}), -7, 2},
                    {"angle", holes(Angle, {{2, 0.09F, 0.02F}, {1, 0, 0.01F}}), -7, 1},
                    {"tube walls", holes(RectangularTube, {{4, 0.04F, 0.02F}, {3, 0.04F, 0.02F}}), -7, 1},
                    {"T", holes(T, {{1, -0.03F, 0.02F}, {2, 0.07F, 0.02F}, {2, -0.03F, 0.02F}}), -7, 2},
                    {"a hole covering another", holes(I, {{2, 0.005F, 0.01F}, {2, 0, 0.03F}}), -17, 1},
                    {"different sides", holes(Z, {{1, 0.03F, 0.02F}, {3, 0.035F, 0.02F}})},
                    {"1 degree apart", holes(RoundTube, {{1, 0, 0.02F}, {1, 1, 0.02F}}), -17, 1},
                    {"across 360 degrees", holes(RoundTube, {{1, 5, 0.02F}, {0, 355, 0.02F}}), -17, 1},
                    {"11 degrees apart", holes(RoundTube, {{1, 0, 0.02F}, {1, 11, 0.02F}})},
                    {"over 15 degrees wide", holes(RoundTube, {{1, 0, 0.028F}}), -32, 0}});
}

} // namespace
} // namespace vx
