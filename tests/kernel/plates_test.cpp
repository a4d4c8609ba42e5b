// Sections of plates against hand calculations and an independent finite-element analysis.
#include "tests/kernel/mechanics.h"

namespace vx::test {
namespace {

using kernel::Part;
using Parts = std::vector<Part>;

// The order is part of the result: the first argument's plates come first. Some tests swap the
// arguments to put the extra plate in front.
Parts with(Parts parts, const Parts& more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

// The web ends at ±0.15, where the inner faces of the flanges lie, so the plates touch without
// overlapping.
const Parts girder{plate(0.3, 0.01, 0, 0, 90), plate(0.2, 0.02, 0, 0.16), plate(0.2, 0.02, 0, -0.16)};
// The flanges run from y = -0.005 to 0.095 and so cover the ends of the web, flush with its back.
const Parts channel{plate(0.19, 0.01, 0, 0, 90), plate(0.1, 0.01, 0.045, 0.1), plate(0.1, 0.01, 0.045, -0.1)};

TEST(Plates, AgreeWithFiniteElements) {
    struct Reference {
        const char* name;
        Parts parts;
        double A, ys, zs, Iy, Iz, Iyz, I1, I2, It, ym, zm, Iom;
    };
    const Reference references[] = {
        {"i_section",
         {plate(0.2, 0.01, 0, -0.2), plate(0.39, 0.006, 0, 0, 90), plate(0.2, 0.01, 0, 0.2)},
         0.00634,
         0,
         0,
         0.0001896928333,
         1.334035333e-05,
         0,
         0.0001896928333,
         1.334035333e-05,
         1.590461832e-07,
         0,
         0,
         5.332241146e-07},
        {"channel",
         {plate(0.102, 0.005, 0.049, -0.15), plate(0.295, 0.004, 0, 0, 90), plate(0.102, 0.005, 0.049, 0.15)},
         0.0022,
         0.02271818182,
         0,
         3.150958333e-05,
         2.199478606e-06,
         0,
         3.150958333e-05,
         2.199478606e-06,
         1.465005831e-08,
         -0.0583827229,
         0,
         3.487339404e-08},
        {"z_section",
         {plate(0.0815, 0.003, -0.03925, -0.1), plate(0.197, 0.003, 0, 0, 90), plate(0.0815, 0.003, 0.03925, 0.1)},
         0.00108,
         0,
         0,
         6.80171e-06,
         1.02445e-06,
         1.919325e-06,
         7.38121952e-06,
         4.449404797e-07,
         3.23473298e-09,
         0,
         0,
         6.827295691e-09},
        {"t_section",
         {plate(0.2, 0.01, 0, 0), plate(0.245, 0.008, 0, 0.1275, 90)},
         0.00396,
         0,
         0.06310606061,
         2.591279545e-05,
         6.67712e-06,
         0,
         2.591279545e-05,
         6.67712e-06,
         1.077173469e-07,
         0,
         -0.06279612428,
         2.763214132e-10},
        {"unequal_angle",
         {plate(0.1025, 0.005, 0.04875, 0), plate(0.1975, 0.005, 0, 0.10125, 90)},
         0.0015,
         0.01665625,
         0.06665625,
         6.669791504e-06,
         1.252604004e-06,
         -1.665364746e-06,
         7.140807768e-06,
         7.815877401e-07,
         1.241402216e-08,
         -0.01669352338,
         -0.06637046983,
         3.115210855e-11},
    };
    for (const Reference& reference : references) {
        SCOPED_TRACE(reference.name);
        const auto r = computed(reference.parts);
        // Plates are exact for these: area, centroid and second moments agree in the ten digits given.
        constexpr double tenDigits = 1e-9;
        EXPECT_THAT(r.Ax, near(reference.A, tenDigits));
        // An absolute tolerance, because several of these centroids are at zero, where a relative
        // one would shrink to nothing.
        EXPECT_NEAR(distance({r.sy, r.sz}, {reference.ys, reference.zs}), 0, 1e-10);
        // For an expected zero the matcher leaves no tolerance at all, so the symmetric sections
        // must give an Iyz of exactly zero.
        EXPECT_THAT((std::array{r.Iy, r.Iz, r.Iyz, r.I1, r.I2}),
                    testing::ElementsAre(near(reference.Iy, tenDigits), near(reference.Iz, tenDigits),
                                         near(reference.Iyz, tenDigits), near(reference.I1, tenDigits),
                                         near(reference.I2, tenDigits)));
        // Two percent, because a sum over thin strips, each with its width times its thickness
        // cubed over three, only approximates the torsion of the solid shape.
        EXPECT_THAT(r.It, near(reference.It, 0.02));
        EXPECT_NEAR(distance({r.ym, r.zm}, {reference.ym, reference.zm}), 0, 0.0005);
        // A T and an angle warp only across their thickness, which centre lines leave out.
        EXPECT_NEAR(r.Iom, reference.Iom, reference.parts.size() == 2 ? 3e-10 : 0.01 * reference.Iom);
        expectEquilibrium(r);
    }
}

TEST(Plates, WeldedGirder) {
    const auto r = computed(girder);
    EXPECT_EQ(r.Typ, 20);
    EXPECT_EQ(r.plates.size(), 7U);
    // The flange, 0.004 at a distance of 0.16, and half the web, 0.0015 at 0.075: together
    // 7.525e-4.
    const double halfMoment = 0.004 * 0.16 + 0.0015 * 0.075;
    // The moduli divide by the outermost fibres, 0.17 = 0.16 + 0.01 in depth and 0.1 in width. The
    // sideways half moment takes half of both flanges, 0.002 × 0.1, and half the web's thickness,
    // 0.0015 × 0.0025. The last value belongs to one flange with 0.06 of the web, a fifth of its
    // height, which gives the area 0.004 + 0.0006 = 0.0046.
    const std::pair<double, double> values[] = {
        {r.Ax, 0.011},
        {r.Ay, 0.008},
        {r.Az, 0.003},
        {r.A1, 0.008},
        {r.A2, 0.003},
        {r.Alpha, 0},
        {r.Iy, 2.275667e-4},
        {r.Iz, 2.669167e-5},
        {r.It, 1.166667e-6},
        {r.Iom, 6.826667e-7},
        {r.Wy, 2.275667e-4 / 0.17},
        {r.W2, 2.669167e-5 / 0.1},
        {r.iy, 0.1438328},
        {r.iom, 0.1520341},
        {r.ym, 0},
        {r.zm, 0},
        {r.hy, 0},
        {r.hz, 0},
        {r.yzHalves.stmo, halfMoment},
        {r.principalHalves.stmu, halfMoment},
        {r.yzHalves.stml, 0.002 * 0.1 + 0.0015 * 0.0025},
        {r.stmy, halfMoment},
        {r.bo, 0.2},
        {r.bu, 0.2},
        {r.to, 0.02},
        {r.tu, 0.02},
        {r.h, 0.3},
        {r.s, 0.01},
        {r.izg_o, std::sqrt((0.06e-6 + 0.02 * 0.008) / 12 / 0.0046)},
    };
    // The loop must bind by reference: the address of the element gives the index in the failure
    // message.
    for (const auto& value : values)
        EXPECT_THAT(value.first, near(value.second)) << "value " << &value - values;
}

TEST(Plates, ChannelHasItsShearCentreBehindTheWeb) {
    const auto r = computed(channel);
    // The result is rounded to 0.1 mm, so it can be compared with the rounded value almost
    // exactly.
    EXPECT_NEAR(r.ym, -0.0581, 1e-9);
    EXPECT_THAT(r.Iom, near(2.56686e-8, 1e-5));
    EXPECT_THAT(r.iom, near(std::hypot(r.ip, 0.0581)));
}

TEST(Plates, DoublerOnAChannelIsNoCell) {
    // The doubler covers y from -0.015 to -0.005 and so lies flat against the back of the web.
    // They touch along their faces and enclose no space, so the section must still count as open.
    // Otherwise it would have no centre-line model, and the equilibrium check would fail at once.
    const auto r = computed({plate(0.18, 0.01, 0, 0, 90), plate(0.1, 0.01, 0.045, 0.095),
                             plate(0.1, 0.01, 0.045, -0.095), plate(0.2, 0.01, -0.01, 0, 90)});
    EXPECT_THAT(r.ym, near(-0.0474, 0.01));
    EXPECT_EQ(r.zm, 0);
    EXPECT_THAT(r.Iom, near(3.33e-8, 0.015));
    expectEquilibrium(r);
}

TEST(Plates, ShapesAreRecognisedInAnyPositionAndOrder) {
    const std::tuple<const char*, Parts, int> cases[] = {
        {"I", girder, 20},
        {"two cover plates", with(girder, {plate(0.1, 0.01, 0, 0.185), plate(0.15, 0.01, 0, 0.175)}), 20},
        {"web doublers", with(girder, {plate(0.2, 0.01, 0.01, 0, 90), plate(0.2, 0.01, -0.01, 0, 90)}), 20},
        {"flange in three pieces",
         {girder[0], girder[1], plate(0.05, 0.02, 0.075, -0.16), plate(0.05, 0.02, -0.075, -0.16),
          plate(0.1, 0.02, 0, -0.16)},
         20},
        {"one doubler", with(girder, {plate(0.2, 0.01, 0.01, 0, 90)}), 24},
        {"channel", channel, 22},
        {"plate on its base", with(channel, {plate(0.1, 0.01, -0.01, 0, 90)}), 22},
        {"inner legs", with(channel, {plate(0.05, 0.01, 0.03, 0.04), plate(0.05, 0.01, 0.03, -0.04)}), 22},
        {"angle", {channel[0], channel[1]}, 24},
        {"closed channel", with(channel, {plate(0.19, 0.01, 0.09, 0, 90)}), 25},
        {"loose plate", with(girder, {plate(0.1, 0.01, 1, 0)}), 25},
    };
    // Copies the case, because the loop below reorders its parts.
    for (auto [name, parts, type] : cases) {
        const auto upright = computed(parts);
        for (const double angle : {0, 30, 90, 135, 180, 270}) {
            SCOPED_TRACE(testing::Message() << name << " at " << angle);
            // Each angle reverses the order left by the one before, so given and reversed orders
            // alternate, beginning with the reversed one at 0 degrees.
            std::ranges::reverse(parts);
            const auto r = computed(moved(parts, angle, {1.5, -2}));
            EXPECT_EQ(r.Typ, type);
            EXPECT_THAT(r.h, near(upright.h));
            // Turning can make the upper flange the lower one, so the two thicknesses are compared
            // as a sum.
            EXPECT_THAT(r.to + r.tu, near(upright.to + upright.tu));
        }
    }
}

TEST(Plates, CoverPlateJoinsTheFlangeAtTheSmallerZ) {
    // The cover plate comes first in the list and lies on the outer face of the flange: it spans z
    // from -0.18 to -0.17, where the flange begins. The expected 0.03 is the sum of both
    // thicknesses.
    const auto r = computed(with({plate(0.2, 0.01, 0, -0.175)}, girder));
    EXPECT_THAT(r.to, near(0.03));
    EXPECT_THAT(r.tu, near(0.02));
    EXPECT_THAT(r.h, near(0.295));
    EXPECT_THAT(r.Acl, near(0.013));
    // The line that halves the area is given relative to the centroid, hence the sum. Above it lie
    // 40 cm² of flange, 20 of cover plate and 5 of web.
    EXPECT_NEAR(r.sz + r.hz, -0.1, 0.0001); // 65 of 130 cm² lie above it
}

TEST(Plates, ClosedCellKeepsItsPlaceAndGetsNoWarping) {
    // The added plate joins the two flanges and closes a cell. The shift by 1 shows whether the
    // plates in the result keep the coordinates they were given.
    const auto r = computed(moved(with(channel, {plate(0.19, 0.01, 0.05, 0, 90)}), 0, {1, 0}));
    EXPECT_EQ(r.Typ % 2, 1);
    EXPECT_THAT((std::array{r.ym, r.zm, r.Iom, r.Acl, r.stmy}), testing::Each(0));
    // The four plates as open strips: (2 × 0.19 + 2 × 0.1) × 0.01³ / 3. The cell adds nothing to
    // it.
    EXPECT_THAT(r.It, near(0.58e-6 / 3));
    for (const resultPlate& p : r.plates) {
        // The leftmost plate has its middle at y = 1. Coordinates taken from the centroid would
        // lie near zero and fail here.
        EXPECT_GT(p.y0, 0.9);
        EXPECT_THAT((std::array{p.sy0, p.sy1, p.sz0, p.sz1}), testing::Each(0));
    }
}

TEST(Plates, OnOneLineHaveNoShearCentre) {
    for (const double angle : {0, 30, 90}) {
        // The plates meet end to end at y = 0.1. Bending across their common line has almost no
        // stiffness, so no shear centre is worked out and zeros are returned, while the type stays
        // that of an open section.
        const auto r = computed(moved({plate(0.2, 0.01, 0, 0), plate(0.2, 0.012, 0.2, 0)}, angle));
        EXPECT_EQ(r.Typ, 24);
        EXPECT_THAT((std::array{r.ym, r.zm, r.Iom}), testing::Each(0));
    }
}

TEST(Plates, SinglePlateFarFromTheOrigin) {
    const auto r = computed({plate(0.2, 0.01, 7.3, -11.9, 180)});
    EXPECT_EQ(r.Typ, 0);
    // The plate lies flat, so its stiff axis is a quarter turn away. The comparison is exact: an
    // angle of +pi/2 would mean the same axis but fail.
    EXPECT_EQ(r.Alpha, -pi / 2);
    EXPECT_THAT(r.Iy, near(0.2e-6 / 12));
    EXPECT_EQ(r.Az, r.Ax);
    ASSERT_EQ(r.plates.size(), 1U);
    // The static moment must vanish at the free end, even though the plate lies metres from the
    // origin, where rounding errors would be largest.
    EXPECT_NEAR(std::hypot(r.plates[0].sy1, r.plates[0].sz1), 0, 1e-15);
}

TEST(Plates, FlagsSwitchTheStages) {
    // With no flags the stages behind plates, torsion, shear centre and static moments are left
    // out, and their results stay zero or empty.
    const auto none = computed(channel, 0);
    EXPECT_TRUE(none.plates.empty());
    EXPECT_THAT((std::array{none.It, none.ym, none.hy, none.yzHalves.stmo}), testing::Each(0));
    const auto warping = computed(channel, thinFlagWarping);
    EXPECT_THAT(warping.Iom, near(2.56686e-8, 1e-5));
    EXPECT_EQ(warping.stmy, 0);
    // This flag alone must also deliver the shear centre and the plates: the equilibrium check
    // takes torque about that centre, and the channel's lies 58 mm from its centroid.
    const auto moments = computed(channel, thinFlagStaticMoments);
    EXPECT_EQ(moments.It, 0);
    expectEquilibrium(moments);
}

TEST(Plates, HoleFlushWithTheEdgeLeavesANarrowerPlate) {
    // The hole is 0.02 long with its middle at 0.05, so it reaches from 0.04 to the edge at 0.06.
    // What is left runs from -0.06 to 0.04: a plate 0.1 long with its middle at -0.01.
    const auto holed = computed({withHoles(plate(0.12, 0.01, 0, 0, 90), {{0.05, 0.02, 1}})});
    const auto narrow = computed({plate(0.1, 0.01, 0, -0.01, 90)});
    for (const auto value : {&thinSectionValues::Ax, &thinSectionValues::sz, &thinSectionValues::Iy,
                             &thinSectionValues::Iz, &thinSectionValues::It, &thinSectionValues::A2})
        EXPECT_THAT(holed.*value, near(narrow.*value));
    // Each half of the remaining plate has the area 0.05 × 0.01 at a distance of 0.025, and the
    // two together make 0.01 × 0.1 × 0.1 / 4.
    EXPECT_THAT(holed.yzHalves.stmo + holed.yzHalves.stmu, near(0.01 * 0.1 * 0.1 / 4));
}

TEST(Plates, TheExtremeFibresAndModuliComeFromTheSteelThatANotchLeaves) {
    // A T of a flange 200 × 20 mm and a web 200 × 15 mm below its middle, with holes of 22 mm in the flange. By hand
    // from the net rectangles: the extremes lie at the corners of the steel, and W = I / the farthest of them.
    const auto tee = [](std::vector<partCutout> holes) {
        return Parts{withHoles(plate(0.2, 0.02, 0, 0), std::move(holes)), plate(0.2, 0.015, 0, 0.11, 90)};
    };
    // The extremes are measured from the centroid of the net section: in the first case 78 mm +
    // 5.9695 mm gives 0.0839695. The untouched side is farther away, so 9.65283e-6 / 0.0940305
    // gives the modulus 1.026564e-4.
    const struct {
        const char* name;
        Parts parts;
        double Ymin, Ymax, Zmin, Zmax, Wy, Wz, W1, W2;
    } cases[] = {
        // The steel ends at 78 mm; Iz = 9.65283e-6 m4 about y = -5.9695 mm, Iyz = 1.96994e-6 m4.
        {"a notch at one tip", tee({{0.089, 0.022, 0}}), -0.0940305, 0.0839695, -0.0603049, 0.1596951, 1.867186e-4,
         1.026564e-4, 1.872618e-4, 1.054743e-4},
        // Symmetric: Iz = 6.38361e-6 m4, the steel within ±78 mm.
        {"notches at both tips", tee({{0.089, 0.022, 0}, {-0.089, 0.022, 0}}), -0.078, 0.078, -0.0639216, 0.1560784,
         1.833045e-4, 8.184115e-5, 1.833045e-4, 8.184115e-5},
        // Two holes end to end, from 56 to 100 mm: the point that they share is no steel either.
        {"two holes that reach the tip together", tee({{0.067, 0.022, 0}, {0.089, 0.022, 0}}), -0.0887843, 0.0672157,
         -0.0639216, 0.1560784, 1.833045e-4, 8.023766e-5, 0, 0},
        // Steel on both sides of the hole: the tips are the extremes, as without it.
        {"a hole between steel", tee({{0.05, 0.022, 0}}), -0.0966463, 0.1033537, -0.0603049, 0.1596951, 1.867186e-4,
         1.180225e-4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = computed(c.parts);
        EXPECT_THAT((std::array{r.Ymin, r.Ymax, r.Zmin, r.Zmax}),
                    testing::ElementsAre(near(c.Ymin), near(c.Ymax), near(c.Zmin), near(c.Zmax)));
        EXPECT_THAT(r.Wy, near(c.Wy));
        EXPECT_THAT(r.Wz, near(c.Wz));
        // A zero in the table means that no hand value is given for the principal axes, not that
        // zero is expected.
        if (c.W1 != 0) {
            EXPECT_THAT(r.W1, near(c.W1));
            EXPECT_THAT(r.W2, near(c.W2));
        }
    }
}

} // namespace
} // namespace vx::test
