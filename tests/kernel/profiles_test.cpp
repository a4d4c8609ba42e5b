// Rolled profiles: their plate models against the catalogue, alone and combined, and their holes.
#include "kernel/profile_outlines.h"
#include "tests/kernel/mechanics.h"

namespace vx::test {
namespace {

using enum kernel::ProfileFamily;
using kernel::Part;
using kernel::ProfileFamily;

// Puts rolled profiles through the section calculation, many of them turned, and holds the results
// against the catalogue, closed formulas or reckoning by hand. Parts pass through moved or
// withHoles where a test needs it, then into computed. Tests of the outline call profileOutline,
// and the one that varies the fineness calls sectionValues itself. The tests share only the
// helpers and these angles in degrees. Lengths are in metres except where a table is in mm.
constexpr std::array turns{0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0};

Part tube(double diameter, double t) {
    Part part = rolled(CircularHollow);
    part.b = part.h = diameter;
    part.ys = part.zs = diameter / 2;
    part.s = part.t = t;
    part.A = pi * t * (diameter - t);
    part.Iy = part.Iz = pi / 64 * (std::pow(diameter, 4) - std::pow(diameter - 2 * t, 4));
    return part;
}

TEST(Profiles, PlateModelsAreCloseToTheCatalogueInEveryPosition) {
    for (const ProfileFamily family : {I, Channel, Angle, CircularHollow, RectangularHollow, T, Z}) {
        for (const double angle : turns) {
            SCOPED_TRACE(testing::Message() << "family " << int(family) << " at " << angle);
            const Part profile = rolled(family);
            const auto r = computed(moved({profile}, angle));
            EXPECT_EQ(r.Typ, profile.type);
            EXPECT_EQ(r.It, profile.It);
            // The catalogue gives this point in the profile's own axes, so it is turned with the
            // part before the comparison.
            EXPECT_NEAR(distance({r.ym, r.zm}, rotated({profile.ySc, profile.zSc}, toRadians(angle))), 0, 1e-12);

            double area = 0, Iy = 0, Iz = 0, Iyz = 0, Iom = 0;
            for (const resultPlate& p : r.plates) {
                // Integral over the plate of two quantities that run linearly from end to end: the
                // product of the means plus a twelfth of the product of the differences. For z
                // from -0.1 to 0.1 the mean is 0 and 0.04 / 12 remains, the familiar t * h^3 / 12
                // of a strip.
                const auto product = [&p](double a0, double a1, double b0, double b1) {
                    return p.width * p.thickness * ((a0 + a1) * (b0 + b1) / 4 + (a1 - a0) * (b1 - b0) / 12);
                };
                area += p.width * p.thickness;
                Iy += product(p.z0, p.z1, p.z0, p.z1);
                Iz += product(p.y0, p.y1, p.y0, p.y1);
                Iyz += product(p.y0, p.y1, p.z0, p.z1);
                Iom += product(p.omega0, p.omega1, p.omega0, p.omega1);
            }
            // The model rounds a rectangular tube's corners with 2 t, the catalogue with 1.5 t.
            const double slack = family == RectangularHollow ? 0.05 : 0.03;
            EXPECT_THAT(area, near(r.Ax, slack));
            EXPECT_THAT(Iy, near(r.Iy, slack));
            EXPECT_THAT(Iz, near(r.Iz, slack));
            // Iyz is zero in some positions, where a relative tolerance would allow nothing, so
            // the error is measured against I1.
            EXPECT_NEAR(Iyz, r.Iyz, 0.02 * r.I1);
            EXPECT_LT(std::hypot(r.sycl, r.szcl), 0.001);
            if (family == I || family == Channel) {
                EXPECT_THAT(Iom, near(profile.Iomega, 0.06));
            }
        }
    }
}

TEST(Profiles, OutlinesFollowRadiiAndSlopes) {
    const kernel::Model beam = kernel::profileOutline(rolled(I), {5, true});
    const Part t100{{.type = 6,
                     .ys = 0.05,
                     .zs = 0.0274,
                     .b = 0.1,
                     .h = 0.1,
                     .s = 0.011,
                     .t = 0.011,
                     .r1 = 0.011,
                     .r2 = 0.0055,
                     .r3 = 0.003,
                     .flangeSlope = 2,
                     .webSlope = 2}};
    const kernel::Model tee = kernel::profileOutline(t100, {5, true});
    const Part u400{{.type = 2,
                     .ys = 0.0261,
                     .zs = 0.2,
                     .b = 0.11,
                     .h = 0.4,
                     .s = 0.014,
                     .t = 0.018,
                     .r1 = 0.018,
                     .r2 = 0.009,
                     .flangeSlope = 5}};
    const kernel::Model channel = kernel::profileOutline(u400, {5, true});
    // Each point need only be among the outline's nodes, whatever its index. The tee's 0.0726 is
    // the end of its web: h - zs = 0.1 - 0.0274.
    const std::pair<const kernel::Model&, Point> nodes[] = {
        {beam, {0.045, 0.095761}},       {beam, {0.010206, 0.086979}},  {channel, {0.075350, 0.183972}},
        {channel, {0.005001, 0.180455}}, {channel, {0.0059, 0.162478}}, {tee, {0.001559, 0.0726}},
        {tee, {0.004559, 0.069660}},     {tee, {0.017059, -0.005239}},  {tee, {0.044610, -0.016792}}};
    for (const auto& node : nodes)
        EXPECT_TRUE(
            std::ranges::any_of(node.first.nodes, [&](auto n) { return distance(n.centre, node.second) < 1e-6; }))
            << node.second.y << ", " << node.second.z;
    // Here the index counts: a change in the order in which the outline lists its plates breaks
    // these lines even if the shape stays the same.
    const std::pair<double, double> sizes[] = {
        {beam.plates[0].thickness, 0.007773}, {beam.plates[1].thickness, 0.009125},
        {beam.plates[5].thickness, 0.012588}, {beam.plates[6].thickness, 0.014198},
        {beam.plates[7].width, 0.171604},     {tee.plates[0].thickness, 0.009429}};
    for (const auto& [size, expected] : sizes)
        EXPECT_NEAR(size, expected, 1e-6);
}

TEST(Profiles, OpenOnesStayOpenWithAnyFinenessAndWithPlatesOnTheirFaces) {
    Part unequalAngle = rolled(Angle);
    unequalAngle.s = 0.008;
    unequalAngle.t = 0.012;
    for (const Part& p : {rolled(I), rolled(Channel), rolled(Angle), unequalAngle, rolled(T), rolled(Z)}) {
        // The T has its flange on the side of negative z, the others have a flange or leg at +zs.
        // onFlange measures outwards from that outer face, so a plate 0.01 thick centred at 0.005
        // lies flush on it.
        const double face = p.family() == T ? -1 : 1;
        const auto onFlange = [&](double distance) { return face * (p.zs + distance); };
        // The profile alone, then with a plate wider than its flange, with a narrow one off
        // centre, and with one standing on the face. The last puts the plate before the profile,
        // so the order of parts varies too.
        std::vector<std::vector<Part>> sections{{p},
                                                {p, plate(0.3, 0.01, 0, onFlange(0.005))},
                                                {p, plate(0.03, 0.01, 0.005, onFlange(0.005))},
                                                {plate(0.1, 0.012, 0.011, onFlange(0.05), 90), p}};
        // These two have a flat back at y = -ys. It takes an upright plate, or the same profile
        // back to back: the half turn brings the second back to +ys, and the shift by -2 * ys lays
        // it on the first.
        if (p.family() == Channel || p.family() == Angle) {
            sections.push_back({p, plate(0.2, 0.01, -p.ys - 0.005, 0, 90)});
            sections.push_back({p, plate(0.4, 0.01, -p.ys - 0.005, 0, 90)});
            sections.push_back({p, moved({p}, 180, {-2 * p.ys, 0})[0]});
        }
        for (const auto& parts : sections) {
            for (const double angle : turns) {
                SCOPED_TRACE(testing::Message()
                             << p.type << ", section " << &parts - sections.data() << " at " << angle);
                for (const std::uint16_t nStrips : {1, 3, 5}) {
                    kernel::SectionResult r{};
                    // A fresh, zeroed result for each run, so that nothing from the previous
                    // fineness can pass for a value of this one.
                    kernel::sectionValues({nStrips, std::uint16_t(nStrips == 3 ? 14 : 15), moved(parts, angle)}, r);
                    if (parts.size() == 1) { // which reports the catalogue's shear centre
                        EXPECT_GT(r.Acl, 0);
                    } else {
                        expectEquilibrium(r);
                    }
                }
            }
        }
    }
}

TEST(Profiles, CombinedTypes) {
    const Part cover = plate(0.12, 0.01, 0, 0.105);
    const auto covered = computed({rolled(I), cover});
    EXPECT_EQ(covered.Typ, 40);
    EXPECT_THAT(covered.bu, near(0.12));
    // The torsion constants add up: the cover contributes 0.12 * 0.01^3 / 3 = 4e-8.
    EXPECT_THAT(covered.It, near(13.5e-8 + 4e-8));
    const Part channel = rolled(Channel);
    // The plate stands against the tips of both flanges and closes the channel to a box, hence the
    // same type as a tube with a cover.
    EXPECT_EQ(computed({channel, plate(0.2, 0.01, channel.b - channel.ys + 0.005, 0, 90)}).Typ, 45);
    const auto withTube = computed({rolled(RectangularHollow), cover});
    EXPECT_EQ(withTube.Typ, 45);
    EXPECT_EQ(withTube.Iom, 0);
    Part negative = rolled(I);
    negative.type = -1;
    EXPECT_EQ(computed({negative}).Typ, -1);
    // With type -1 the height is that between the flanges, 0.2 - 2 * 0.0113 = 0.1774.
    EXPECT_THAT(computed({negative}).h, near(0.2 - 2 * 0.0113));
}

TEST(Profiles, HolesAreDeductedWhereTheyLie) {
    struct Hole {
        ProfileFamily family;
        std::int16_t code;
        double position;
        Point centre; // all in mm
        double thickness;
    };
    // Odd codes lie in a flange or leg along y, even ones in a web or wall along z. The origin of
    // the position depends on the family: the channel's 37.5 counts from the back of its web, 37.5
    // - 20.1 = 17.4, the angle's 40 with code 2 from the tip of the leg, 48.1 - 150 + 40 = -61.9.
    const Hole holes[] = {
        {I, 1, 32.5, {32.5, 95.05}, 9.9},
        {I, 3, -22.5, {-22.5, -94.35}, 11.3},
        {I, 2, 30, {0, 30}, 7.5},
        {Channel, 1, 37.5, {17.4, 94.25}, 11.5},
        {Channel, 3, 62.5, {42.4, -95.25}, 9.5},
        {Channel, 4, -30, {-15.85, -30}, 8.5},
        {Angle, 3, 60, {36.6, 43.1}, 10},
        {Angle, 2, 40, {-18.4, -61.9}, 10},
        {RectangularHollow, 1, 20, {20, 96}, 8},
        {RectangularHollow, 3, 20, {20, -96}, 8},
        {RectangularHollow, 2, 20, {-56, 20}, 8},
        {RectangularHollow, 4, 20, {56, 20}, 8},
        {T, 1, -20, {-20, -13.15}, 6.9},
        {T, 2, 40, {0, 23.4}, 6.6},
        {Z, 1, 35, {31.75, 46}, 8},
        {Z, 3, 20, {-31.75, -46}, 8},
        {Z, 4, 10, {0, 10}, 6.5},
    };
    for (const Hole& hole : holes) {
        SCOPED_TRACE(&hole - holes);
        const Part whole = rolled(hole.family);
        const auto r = computed(moved({withHoles(whole, {{hole.position / 1000, 0.01, hole.code}})}, 90));
        const double removed = whole.A - r.Ax;
        // The hole is 10 mm wide, so a thickness in mm times 1e-5 is its area in square metres:
        // 9.9 mm gives 9.9e-5.
        EXPECT_THAT(removed, near(hole.thickness * 1e-5));
        // The whole profile's centroid is the origin, so the moments of the net steel and of the
        // hole cancel. The net centroid times -Ax / removed is therefore the hole's centre, here
        // after the quarter turn that normalOf applies to the expected point.
        EXPECT_NEAR(distance(Point{r.sy, r.sz} * (-r.Ax / removed), kernel::normalOf(hole.centre / 1000)), 0, 1e-9);
        // The quarter turn swaps the shear areas: the profile's own Ay appears as Az in the
        // result. A hole reduces only the one along its own wall.
        EXPECT_NEAR(hole.code % 2 == 1 ? whole.Ay - r.Az : whole.Az - r.Ay, removed, 1e-12);
    }
}

TEST(Profiles, ANotchAtAFreeEndMovesTheExtremeFibreToItsInnerEnd) {
    // Notches of 10 mm at a flange's, leg's or web's free end: the steel there ends at the notch's inner end. A tube's
    // wall goes on beyond both ends of a hole, so its extreme stays. All in mm, in the profile's own axes.
    using Extreme = double thinSectionValues::*;
    const struct {
        ProfileFamily family;
        std::vector<partCutout> holes;
        Extreme extreme;
        double at;
    } cases[] = {
        {I, {{0.04, 0.01, 1}, {0.04, 0.01, 3}}, &thinSectionValues::Ymax, 45 - 10},
        {Channel, {{0.07, 0.01, 1}, {0.07, 0.01, 3}}, &thinSectionValues::Ymax, 75 - 20.1 - 10},
        {Angle, {{0.095, 0.01, 1}}, &thinSectionValues::Ymax, 100 - 23.4 - 10},
        {Angle, {{0.005, 0.01, 2}}, &thinSectionValues::Zmin, 48.1 - 150 + 10},
        {T, {{0.025, 0.01, 1}}, &thinSectionValues::Ymax, 30 - 10},
        {T, {{0.055, 0.01, 2}}, &thinSectionValues::Zmax, 60 - 16.6 - 10},
        {Z, {{0.05, 0.01, 1}}, &thinSectionValues::Ymax, 55 - 6.5 / 2 - 10},
        {RectangularHollow, {{0.02, 0.01, 4}}, &thinSectionValues::Ymax, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto r = computed({withHoles(rolled(c.family), c.holes)});
        const bool inY = c.extreme == &thinSectionValues::Ymax;
        // Extremes are measured from the net centroid, so its shift comes off the expected value.
        EXPECT_THAT(r.*c.extreme, near(c.at / 1000 - (inY ? r.sy : r.sz)));
        EXPECT_THAT(inY ? r.Wz : r.Wy, near(inY ? r.Iz / std::max(-r.Ymin, r.Ymax) : r.Iy / std::max(-r.Zmin, r.Zmax)));
    }

    // An angle 100 × 10 without fillets, with a notch of 22 mm at the tip of its leg along y. By hand from the net
    // rectangles: the steel ends 49.3 mm from the centroid of the whole angle, which the notch moves by -7.9 mm.
    Part angle = rolled(Angle);
    // Two rectangles of 100 x 10 and 90 x 10 mm: A = 1900 and ys = (1000 * 50 + 900 * 5) / 1900 =
    // 28.68 mm. The fillets are zeroed because the hand reckoning has none.
    angle.b = angle.h = 0.1;
    angle.s = angle.t = 0.01;
    angle.r1 = angle.r2 = angle.r3 = 0;
    angle.ys = angle.zs = 0.0545 / 1.9;
    angle.A = 0.0019;
    angle.Iy = angle.Iz = 1.8000439e-6;
    angle.Iyz = 1.0657895e-6;
    // The notch covers 78 to 100 mm, and 78 - 28.68 + 7.90 = 57.21 mm is the expected Ymax.
    const auto r = computed({withHoles(angle, {{0.089, 0.022, 1}})});
    EXPECT_THAT(r.Ymax, near(0.0572143, 1e-5));
    EXPECT_THAT(r.Wz, near(1.548569e-5, 1e-5));
    EXPECT_THAT(r.W1, near(3.004646e-5, 1e-5));
    EXPECT_THAT(r.W2, near(1.218764e-5, 1e-5));
}

TEST(Profiles, HoleInATubeIsASectorOfItsWall) {
    const Part whole = tube(0.1, 0.005);
    // On a round tube the position is an angle in degrees, and the width is an arc on the outer
    // face: phi = 0.02 / 0.05 = 0.4. The sector's area is 0.2 * (0.05^2 - 0.045^2) = 0.000095.
    const auto r = computed({withHoles(whole, {{45, 0.02, 1}})});
    const double phi = 0.4;
    const double quartic = (std::pow(0.05, 4) - std::pow(0.045, 4)) / 8;
    const double shift = std::hypot(r.sy, r.sz);
    EXPECT_THAT(r.Ax, near(whole.A - 0.000095));
    EXPECT_THAT(r.Alpha, near(pi / 4));
    // Axis 1 runs through the middle of the hole, so the centroid moves along it and I1 needs no
    // term for the shift. I2 does.
    EXPECT_THAT(r.I1, near(whole.Iy - quartic * (phi - std::sin(phi))));
    EXPECT_THAT(r.I2, near(whole.Iy - quartic * (phi + std::sin(phi)) - r.Ax * shift * shift));
    EXPECT_THAT(r.W1, near(r.I1 / 0.05));
    EXPECT_THAT(r.W2, near(r.I2 / (0.05 + shift)));
    // The line that halves the net area turns by phi / 4 on each side of the thin ring of mean
    // radius 0.0475. Seen from the net centroid that is -0.00474 + 0.00321 = -0.0015; the
    // tolerance covers the wall's thickness.
    EXPECT_NEAR(r.h1, -0.0475 * std::sin(phi / 4) + shift, 0.0002);
}

TEST(Profiles, TubesHaveTheirPlasticAndElasticModuli) {
    const auto round = computed(moved({rolled(CircularHollow)}, 45));
    EXPECT_THAT((std::array{round.hy, round.hz, round.Alpha}), testing::Each(0));
    // The static moments of the two halves add up to the plastic modulus.
    EXPECT_THAT(round.yzHalves.stmo + round.yzHalves.stmu, near(285e-6, 0.01));
    EXPECT_THAT(round.Wy, near(218e-6, 0.002));

    Part box = rolled(RectangularHollow);
    // The corner's arc of radius 16 mm has its centre at 44 and 84 mm. Turned by 45 degrees that
    // centre lies at 128 / sqrt(2) = 90.5, and the radius adds to it in full.
    EXPECT_THAT(computed(moved({box}, 45)).Ymax, near((0.044 + 0.084) / std::sqrt(2) + 0.016));
    box.ys = 0.05;
    box.s = 0.005;
    box.t = 0.01;
    const auto r = computed({box});
    // Sharp corners would give 2 * 0.12 * 0.01 * 0.095 + 2 * 0.005 * 0.18^2 / 4 = 3.09e-4, so the
    // expected value has to lie a little below.
    EXPECT_THAT(r.yzHalves.stmo + r.yzHalves.stmu, near(2.986e-4, 0.001));
}

} // namespace
} // namespace vx::test
