// Stresses against beam theory.
#include "tests/compute/driver/job_fixture.h"

#include <random>

namespace vx::test {
namespace {

using compute::PointState;
using compute::PointStresses;
using compute::StressResults;
using enum Material;

StressResults stressesOf(const std::string& job) {
    return runJob(job).stresses.value();
}

/// The least and the greatest of a stress in the first load case.
std::pair<double, double> rangeOf(const StressResults& results, double PointStresses::*stress) {
    const auto [least, greatest] = std::ranges::minmax(results.cases.at(0), {}, stress);
    return {least.*stress, greatest.*stress};
}

auto bothWays(double value) {
    return testing::Pair(about(-value), about(value));
}

TEST_F(Job, AnISectionInBendingShearAndTorsion) {
    const StressResults results = stressesOf(thinJob(
        iSection, {{0.04, {"0 0 100 100 0 0 0 0", "0 0 0 0 0 1 3 1"}, {}, {"1 0 0 0 0 0", "2 0 0.05 -0.15 0 0"}}}));
    EXPECT_THAT(rangeOf(results, &PointStresses::sigma), bothWays(74703));
    EXPECT_THAT(std::abs(results.cases[0][0].tau), about(33067));
    EXPECT_EQ(os::fileSize("arb8"), 876 + results.points.size() * (40 + 2 * 48));

    const PointStresses flangeFace = results.cases[1][1]; // ω = 0.16·0.05, Sω = t·0.16·(0.1² − 0.05²)/2
    EXPECT_THAT(std::abs(flangeFace.sigmaB), about(0.008 / 6.826667e-7));
    EXPECT_THAT(std::abs(flangeFace.kindValue1), about(0.02 / 1.166667e-6));
    EXPECT_THAT(std::abs(flangeFace.kindValue2), about(2 * 1.2e-5 / 0.02 / 6.826667e-7));
}

TEST_F(Job, LeverArmsAreFromTheTrueCentroid) {
    const StressBlock bending{0.1, {"0 0 100 100 0 0 0 0"}};
    const StressResults box =
        stressesOf(thinJob({platePart({0.1, 0.005}, 0.2, 0.01, 0), platePart({0.1, 0.195}, 0.2, 0.01, 0),
                            platePart({0.005, 0.1}, 0.18, 0.01, 90), platePart({0.195, 0.1}, 0.18, 0.01, 90)},
                           bending));
    EXPECT_THAT(rangeOf(box, &PointStresses::sigma), bothWays(218087));
    EXPECT_THAT(rangeOf(box, &PointStresses::tau), bothWays(0)) << "a closed cell has no static moments";

    std::vector<std::string> holed = iSection;
    holed[2] = platePart({0, 0.16}, 0.2, 0.02, 0, {"0.05 0.03 1", "-0.05 0.03 1"});
    EXPECT_THAT(rangeOf(stressesOf(thinJob(holed, bending)), &PointStresses::sigma).second, about(98211));

    const StressResults plate =
        stressesOf(thinJob({platePart({1, 2}, 0.2, 0.01, 90)}, {{0.5, bending.cases, {}, {"1 0 1 2 0 0"}}}));
    EXPECT_THAT(std::abs(plate.cases[0][0].tau), about(1.5 * 100 / 0.002));
}

TEST_F(Job, PlatesThroughOnePointDoNotWarp) {
    for (const double webAt :
         {0.0, 0.097}) { // a T and an angle; both shear centres lie between two tenths of a millimetre
        const compute::sectionResults results =
            runJob(thinJob({platePart({0, 0}, 0.2, 0.01, 0), platePart({webAt, 0.13}, 0.25, 0.006, 90)},
                           {{0.1, {"0 0 0 0 0 1 1 0"}}}));
        EXPECT_EQ(results.thin->Iom, 0);
        EXPECT_THAT(rangeOf(*results.stresses, &PointStresses::sigmaV), bothWays(0));
    }
    // The least flange at the web's other end counts: Iω = h²·I1·I2/(I1 + I2).
    const compute::sectionResults bulb =
        runJob(thinJob({platePart({0, 0}, 0.2, 0.01, 0), platePart({0, 0.13}, 0.25, 0.006, 90),
                        platePart({0, 0.258}, 0.01, 0.006, 0)}));
    EXPECT_THAT(bulb.thin->Iom, about(0.258 * 0.258 * 5e-10, 1e-3));
}

TEST_F(Job, NoPointOnATubeVanishes) {
    const std::string tube = "4 0 0 0\n1.492e-3 7e-4 7e-4\n1.688e-6 1.688e-6 0\n0 0 0\n3.376e-6 0\n0 0\n0.05 0.05\n"
                             "0.1 0.1\n0.005 0.005\n0 0 0\n0 0 0";
    for (const char* point : {"1 0.0473 0", "1 0.05 0", "1 0.049810 0.004358", "1 0.044829 0.003922"})
        EXPECT_EQ(stressesOf(thinJob({tube}, {{1, {"1 0 0 0 0 0 0 0"}, {point}}})).cases[0][0].state, PointState::User);
}

TEST_F(Job, AUserPointGetsAStressOnlyOnTheSteel) {
    // IPE 300 from the catalogue. The first point lies in a root fillet, on the steel but on none of the plates; the
    // others 5 mm beyond the lower flange's outer and inner faces, on nothing.
    const std::string ipe = "1 0 0 0\n5.381e-3 2.5e-3 2.5e-3\n8.356e-5 6.038e-6 0\n0 0 0\n2.012e-7 1.26e-7\n0 0\n"
                            "0.075 0.15\n0.15 0.3\n0.0071 0.0107\n0.015 0 0\n0 0 0";
    const StressResults results =
        stressesOf(thinJob({ipe}, {{0.05, {"0 0 0 100 0 0 0 0"}, {"1 0.00505 0.1378", "1 0 0.155", "1 0.05 0.1343"}}}));
    const auto isUser = [](const PointStresses& point) { return point.state == PointState::User; };
    ASSERT_EQ(std::ranges::count_if(results.cases[0], isUser), 1);
    EXPECT_THAT(results.points[0].at.z, about(0.1378));
    EXPECT_THAT(results.cases[0][0].sigma, about(100 * 0.1378 / 8.356e-5)) << "σ = My·z/Iy";
}

TEST_F(Job, AUserPointBesideTheSteelGetsNoStressThoughAPlateHoldsIt) {
    // HEB 300 from the catalogue, as the results program writes it: h = b = 300, s = 11, t = 19, r = 27 mm. Its flange
    // plates hold points up to 0.6 t beyond the flange's faces, and its plates reach over the air under the root
    // fillets.
    const std::string heb =
        "1 0 0 0\n1.4908e-2 1.14e-2 3.091e-3\n2.517e-4 8.563e-5 0\n9.736842e-5 1.678e-3 5.708667e-4\n"
        "1.85e-6 1.69e-6\n0 0\n0.15 0.15\n0.3 0.3\n0.011 0.019\n0.027 0 0\n0 0 0";
    const struct {
        const char* point;
        double z;
        int stresses;
    } cases[] = {
        {"1 0 -0.1505", -0.1505, 0},  // 0.5 mm above the upper flange, where its two halves meet
        {"1 0 0.1505", 0.1505, 0},    // 0.5 mm below the lower one
        {"1 0.03 0.125", 0.125, 0},   // in the air inside a root fillet's arc (centre 32.5, 104 mm; radius 27 mm)
        {"1 0.0105 0.126", 0.126, 1}, // in the fillet's steel, between the arc and the corner
        {"1 0.1 0.1495", 0.1495, 1},  // 0.5 mm inside the flange's outer face
    };
    for (const auto& [point, z, stresses] : cases) {
        const StressResults results = stressesOf(thinJob({heb}, {{0.05, {"0 0 0 100 0 0 0 0"}, {point}}}));
        const auto isUser = [](const PointStresses& p) { return p.state == PointState::User; };
        EXPECT_EQ(std::ranges::count_if(results.cases[0], isUser), stresses) << point;
        if (stresses > 0) {
            EXPECT_THAT(results.cases[0][0].sigma, about(100 * z / 2.517e-4)) << "σ = My·z/Iy";
        }
    }
}

TEST_F(Job, AUserPointOrCutInAHoleGetsNoStressThoughItsPartsOutlineHoldsIt) {
    // A plate 250 × 25 mm with holes of 22 mm at ±80 mm, in tension: σ = N/A_net wherever there is steel.
    const std::string plate = platePart({}, 0.25, 0.025, 0, {"0.08 0.022 0", "-0.08 0.022 0"});
    const double sigma = 100 / (0.25 * 0.025 - 2 * 0.022 * 0.025);
    // A round tube 100 × 5 mm with a hole of 10 mm at 0°, which takes 0.2 rad of its outer face.
    const std::string tube = "4 0 0 0\n1.492e-3 7e-4 7e-4\n1.688e-6 1.688e-6 0\n0 0 0\n3.376e-6 0\n0 0\n0.05 0.05\n"
                             "0.1 0.1\n0.005 0.005\n0 0 0\n0 0 1\n0 0.01 1";
    const struct {
        const std::string& part;
        StressBlock stress;
        int stressed;
    } cases[] = {
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {"1 0 0"}}, 1},
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {"1 0.08 0"}}, 0},        // in the middle of a hole
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {"1 -0.08 -0.0125"}}, 0}, // on the face, where the hole takes it away
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {"1 0.0691 0.005"}}, 0},  // 0.1 mm inside the hole's end
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {"1 0.069 0.005"}}, 1},   // on the hole's end, which is steel
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {}, {"1 0 0.08 0 0 0"}}, 0},
        {plate, {1, {"100 0 0 0 0 0 0 0"}, {}, {"1 0 0.1 0 0 0"}}, 1},
        {tube, {1, {"100 0 0 0 0 0 0 0"}, {"1 0.0475 0"}}, 0},
        {tube, {1, {"100 0 0 0 0 0 0 0"}, {"1 -0.0475 0"}}, 1},
        {tube, {1, {"100 0 0 0 0 0 0 0"}, {"1 0.046555 0.009437"}}, 1}, // mid-wall at 0.2 rad, beside the hole
    };
    for (const auto& [part, stress, stressed] : cases) {
        SCOPED_TRACE(stress.points.empty() ? stress.cuts.front() : stress.points.front());
        const std::size_t placed = stressesOf(thinJob({part}, StressBlock{1, stress.cases})).points.size();
        const StressResults results = stressesOf(thinJob({part}, stress));
        ASSERT_EQ(results.points.size(), placed + stressed);
        if (stressed > 0 && &part == &plate) {
            EXPECT_THAT(results.cases[0][0].sigma, about(sigma));
        }
    }
}

TEST_F(Job, AnOwnPointInAHoleGetsNoStressAndIsNoExtreme) {
    // A plate 250 × 25 mm with a hole of 22 mm at its centre. Its stations lie 2 mm apart at odd millimetres from its
    // centre: ten inside the hole, and one on each of its ends, which are steel. A single plate keeps the origin.
    const Point centre{0.2, 0.1};
    const double c = 0.125, t = 0.025, d = 0.022;
    const double sigma = 100 / ((2 * c - d) * t);                     // N/A_net
    const double Iz = t * (std::pow(2 * c, 3) - std::pow(d, 3)) / 12; // τ = Vy·t(c² − y²)/2 / (Iz·t)
    const StressResults plate =
        stressesOf(thinJob({platePart(centre, 2 * c, t, 0, {"0 0.022 0"})},
                           {{0.00201, {"100 0 0 0 0 0 0 0", "0 100 0 0 0 0 0 0"}, {}, {"1 1 0 0 0 0"}}}));
    int inHole = 0;
    for (std::size_t i = 0; i < plate.points.size(); ++i) {
        const double y = plate.points[i].at.y - centre.y;
        SCOPED_TRACE(y);
        const PointStresses& tension = plate.cases[0][i];
        const PointStresses& shear = plate.cases[1][i];
        if (std::abs(y) < d / 2 - 1e-6) {
            ++inHole;
            EXPECT_EQ(tension.state, PointState::Outside);
            EXPECT_EQ(shear.state, PointState::Outside);
            EXPECT_EQ(tension.sigma, 0);
            EXPECT_EQ(shear.tau, 0);
        } else {
            EXPECT_THAT(tension.sigma, about(sigma));
            EXPECT_NEAR(std::abs(shear.tau), 100 * (c * c - y * y) / 2 / Iz, 1e-3 * 100 * c * c / 2 / Iz);
        }
        if (shear.state == PointState::GreatestShear) {
            EXPECT_THAT(std::abs(y), about(d / 2)) << "at a hole's end";
        }
    }
    EXPECT_EQ(inHole, 30);
    EXPECT_EQ(std::ranges::count(plate.cases[1], PointState::GreatestShear, &PointStresses::state), 1);

    // TRAEGER, an IPE 300 with a bolt hole of 17 mm in its lower flange, moved away from the origin, and with a hole of
    // 20 mm at the middle of its web, where the shear under Vz would be greatest. Its points are measured from its
    // centre.
    const std::string ipe = "1 0.3 0.2 0\n5.381e-3 2.5e-3 2.5e-3\n8.356e-5 6.038e-6 0\n0 0 0\n2.012e-7 1.26e-7\n0 0\n"
                            "0.075 0.15\n0.15 0.3\n0.0071 0.0107\n0.015 0 0\n0 0 2\n0.04 0.017 1\n0 0.02 2";
    const StressResults beam = stressesOf(thinJob({ipe}, {{0.03, {"0 0 100 0 0 0 0 0"}, {}, {"1 1 0 0 0 0"}}}));
    const auto inAHole = [](Point at) {
        constexpr double web = 0.0071, flange = 0.0107, within = 1e-6;
        const bool inWeb = std::abs(at.y) <= web / 2 + within && std::abs(at.z) < 0.01 - within;
        const bool inFlange =
            std::abs(at.y - 0.04) < 0.0085 - within && std::abs(at.z - (0.15 - flange / 2)) <= flange / 2 + within;
        return inWeb || inFlange;
    };
    int inHoles = 0;
    for (std::size_t i = 0; i < beam.points.size(); ++i) {
        const PointStresses& here = beam.cases[0][i];
        SCOPED_TRACE(testing::PrintToString(std::pair(beam.points[i].at.y, beam.points[i].at.z)));
        EXPECT_EQ(here.state == PointState::Outside, inAHole(beam.points[i].at));
        inHoles += inAHole(beam.points[i].at) ? 1 : 0;
        if (here.state == PointState::Outside) {
            EXPECT_EQ(here.tau, 0);
        }
    }
    EXPECT_GE(inHoles, 6) << "the station at the web's middle, and one in the flange";
    EXPECT_EQ(std::ranges::count(beam.cases[0], PointState::GreatestShear, &PointStresses::state), 1);
}

TEST_F(Job, ANotchLeavesNoStressAtThePlatesEndAndItsInnerEndIsTheSteelsEnd) {
    // Under Mz = 10 kNm, stations 11 mm apart. σ = (y·Iy − z·Iyz)·Mz / (Iy·Iz − Iyz²) by hand from the net rectangles,
    // at the corners of the steel: a T of a flange 200 × 20 mm at z = 0 and a web 200 × 15 mm below its middle, with
    // holes of 22 mm in the flange; an angle 100 × 10 without fillets, notched by 22 mm at the tip of its leg along y.
    const auto tee = [](std::vector<std::string> holes) {
        return std::vector{platePart({}, 0.2, 0.02, 0, holes), platePart({0, 0.11}, 0.2, 0.015, 90)};
    };
    const std::string angle = "3 0 0 0\n1.9e-3 1e-3 9e-4\n1.8000439e-6 1.8000439e-6 1.0657895e-6\n0 0 0\n6.3e-8 0\n"
                              "0 0\n0.0286842 0.0286842\n0.1 0.1\n0.01 0.01\n0 0 0\n0 0 1\n0.089 0.022 1";
    const struct {
        const char* name;
        std::vector<std::string> parts;
        double greatest, least; // kN/m²
    } cases[] = {
        // At 78 mm on the flange's face z = -10 mm, where the notch begins; at the other tip's face z = +10 mm. The
        // notched tip would give 115,465.
        {"a notch at one tip of the flange", tee({"0.089 0.022 0"}), 92362, -95947},
        {"notches at both tips", tee({"0.089 0.022 0", "-0.089 0.022 0"}), 122188, -122188},
        // From 56 mm on: the point at 78 mm that the two holes share is no steel.
        {"two holes that reach the tip together", tee({"0.067 0.022 0", "0.089 0.022 0"}), 113596, -125059},
        // At the notch's end on the leg's inner face; the tip would give 1,201,223.
        {"a notch at an angle's tip", {angle}, 823069, -591274},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StressResults results = stressesOf(thinJob(c.parts, {{0.011, {"0 0 0 0 10 0 0 0"}}}));
        EXPECT_THAT(rangeOf(results, &PointStresses::sigma), testing::Pair(about(c.least), about(c.greatest)));
        double greatestMarked = 0; // of the parts' greatest stresses and greatest compressions
        for (const PointStresses& point : results.cases[0])
            if (point.state == PointState::ExtremeNormal)
                greatestMarked = std::max(greatestMarked, std::abs(point.sigma));
        EXPECT_THAT(greatestMarked, about(std::max(c.greatest, -c.least)));
    }

    // The user's points at the notched tip, where no steel is, and at the notch's end. The plates are centred on the
    // origin, so the points keep their y.
    const StressResults notched =
        stressesOf(thinJob(tee({"0.089 0.022 0"}), {{0.011, {"0 0 0 0 10 0 0 0"}, {"1 0.1 0", "1 0.078 -0.01"}}}));
    ASSERT_EQ(std::ranges::count(notched.cases[0], PointState::User, &PointStresses::state), 1);
    EXPECT_THAT(notched.points[0].at.y, about(0.078));
    EXPECT_THAT(notched.cases[0][0].sigma, about(92362));
    const auto atTip = [](const compute::stressPoint& point) { return std::abs(point.at.y - 0.1) < 1e-6; };
    for (std::size_t i = 0; i < notched.points.size(); ++i)
        if (atTip(notched.points[i])) {
            EXPECT_EQ(notched.cases[0][i].state, PointState::Outside);
        }
    EXPECT_EQ(std::ranges::count_if(notched.points, atTip), 3) << "the flange's end station alone";
}

TEST_F(Job, ThinStressesIntegrateBackToTheLoads) {
    std::mt19937 random(7);
    const auto millimetres = [&](int least, int most) {
        return std::uniform_int_distribution(least, most)(random) * 2e-3;
    };
    for (int round = 0; round < 20; ++round) {
        const double h = millimetres(50, 200), b1 = millimetres(30, 90), b2 = millimetres(30, 90),
                     t = millimetres(3, 8);
        const Point at{millimetres(-500, 500), millimetres(-500, 500)};
        const std::vector<std::string> z{platePart(at, h, t, 90), platePart(at + Point{b1 - t, h + t} / 2, b1, t, 0),
                                         platePart(at - Point{b2 - t, h + t} / 2, b2, t, 0)};
        const compute::sectionResults results = runJob(thinJob(z, {{0.002, {"50 30 70 20 -10 0 0 0"}}}));
        const StressResults& s = results.stresses.value();
        double n = 0;
        Point moment, shear;
        for (std::size_t i = 1; i + 3 < s.points.size(); i += 3) { // the middle points of neighbouring triples
            if (s.points[i].plate != s.points[i + 3].plate)
                continue;
            const Point step = s.points[i + 3].at - s.points[i].at;
            const double force = (s.cases[0][i].sigma + s.cases[0][i + 3].sigma) / 2 * t * length(step);
            n += force;
            moment += force * (s.points[i].at + step / 2);
            shear += std::abs(s.cases[0][i].tauVz + s.cases[0][i + 3].tauVz) / 2 * t * Point{0, std::abs(step.z)};
        }
        EXPECT_THAT(n, about(50, 1e-3));
        EXPECT_THAT(moment.z, about(20, 0.05)) << "all but the plates' own bending";
        EXPECT_THAT(moment.y, about(-10, 0.05));
        EXPECT_THAT(shear.z, about(70, 0.05));
    }
}

TEST_F(Job, SolidStressesIntegrateBackToTheLoads) {
    // Stresses are linear, so the middles of a triangle's edges integrate them and their moments exactly.
    const Polygon middles{{0.45, 0.05}, {0.55, 0.35}, {0.1, 0.3}};
    const StressResults s =
        stressesOf(solidJob(polygonPart({{0, 0}, {0.9, 0.1}, {0.2, 0.6}}),
                            {{1, {"-500 0 0 40 25 0 0 0"}, {"1 0.45 0.05", "1 0.55 0.35", "1 0.1 0.3"}}}));
    double n = 0;
    Point moment;
    for (std::size_t i = 0; i < middles.size(); ++i) {
        const double force = s.cases[0][i].sigma * signedArea(middles) * 4 / 3;
        n += force;
        moment += force * s.points[i].at;
    }
    EXPECT_THAT(n, about(-500));
    EXPECT_THAT(moment.z, about(40));
    EXPECT_THAT(moment.y, about(25));
}

TEST_F(Job, ShearInSolidCuts) {
    const auto cutThrough = [](const std::string& parts, const std::string& cut) {
        const StressResults s = stressesOf(solidJob(parts, {{1, {"0 50 100 0 0 0 0 0"}, {}, {cut}}}));
        return std::pair(s.points[0], s.cases[0][0]);
    };
    const std::string beam = rectangle({}, 0.3, 0.5);
    const PointStresses centre = cutThrough(beam, "1 0 0.15 0.25 0 0").second;
    EXPECT_THAT(centre.tauVz, about(1000));
    EXPECT_THAT(centre.tauVy, about(500));
    EXPECT_THAT(centre.kindValue2, about(-std::hypot(1000, 500)));
    EXPECT_THAT(cutThrough(beam, "1 0 0.15 0.25 0.15 0").second.tauVz, about(2000));
    EXPECT_THAT(cutThrough(solidPart(6, Concrete, {}, {1}), "1 0 0.5 0.75 0 0").second.tauVz, about(100 / (pi / 4)));

    const std::string duct = solidPart(7, Prestressing, {0.1, 0.2}, {0.1, 0.08});
    EXPECT_THAT(cutThrough(beam + duct, "1 0 0.05 0.25 0 0").first.width1, about(0.22));

    const std::string cross = solidPart(10, Concrete, {}, {0.75, 0.25, 0.25, 0.5, 0.25, 0.25, 0.25, 0.25});
    EXPECT_THAT(cutThrough(cross, "1 0 0.75 0.375 0 0").first.Sz, about(0.0625 * (0.875 - 0.4583333)));
}

TEST_F(Job, PartsKeepTheirNumbersBehindARing) {
    const StressResults s =
        stressesOf(solidJob(solidPart(7, Prestressing, {0.15, 0.15}, {0.2, 0.18}) + rectangle({}, 0.5, 0.5),
                            {{0.2, {"100 0 0 0 0 0 0 0"}, {"2 0 0", "1 0.155 0.25"}}}));
    EXPECT_THAT(s.cases[0][0].sigma, about(100 / 0.28687, 1e-4));
    EXPECT_THAT(s.cases[0][1].sigma, about(s.cases[0][0].sigma * steelModulus / concreteModulus));
    EXPECT_EQ(s.points.back().part, 1);
}

TEST_F(Job, AUserPointInAHoleGetsNoStressThoughTheConcreteAroundItHoldsIt) {
    // A duct in a beam: the point in the duct names the beam, whose outline holds it, but there is no concrete.
    const StressResults s = stressesOf(solidJob(rectangle({}, 0.3, 0.5) + rectangle({0.1, 0.2}, 0.1, 0.1, Hole),
                                                {{0.1, {"100 0 0 0 0 0 0 0"}, {"1 0.15 0.05", "1 0.15 0.25"}}}));
    EXPECT_THAT(s.cases[0][0].sigma, about(100 / (0.15 - 0.01)));
    EXPECT_EQ(s.cases[0][1].sigma, 0);
}

TEST_F(Job, TheGreatestShearLiesOnTheConcreteAndACavityHasNoStress) {
    // N = Vy = Vz = 100 kN. τ = hypot(Vy·Sz/(Iz·bz), Vz·Sy/(Iy·by)) at a grid point, whose cuts along y and z run from
    // edge to edge; b is the concrete's width there. The greatest lies beside the cavity, where a cut crosses it.
    struct Case {
        const char* name;
        std::string parts;
        double spacing;
        double cavity; ///< half its width
        bool round;
        int gridPointsInCavity;
        Point greatest; ///< from the centroid, as far as the section's symmetry tells
        double tau;
    };
    const Case cases[] = {
        // Iy = 0.05 - 0.2⁴/12, Iz = 0.018 - 0.2⁴/12. Grid lines 0.075 apart along y, 1/12 along z. At y = 0.15 beside
        // the duct: τ(Vy) = 100·(0.3² - 0.15²)/2 / (Iz·1.0) = 188.90, τ(Vz) = 100·(0.075 - 0.001) / (Iy·0.4) = 370.99.
        {"duct",
         rectangle({}, 0.6, 1.0) + rectangle({0.2, 0.4}, 0.2, 0.2, Hole),
         0.095,
         0.1,
         false,
         9,
         {0.15, 0},
         416.31},
        // I = π(1 - 0.6⁴)/64; grid lines 0.1 apart. On the bore's edge, level with the centre: τ = 100·(2/3)(0.5³ -
        // 0.3³) / (I·0.4) = 382.28 across the bore and 100·(0.5² - 0.3²)/3 / I = 124.83 along the tangent.
        {"ring", solidPart(7, Concrete, {}, {1.0, 0.6}), 0.12, 0.3, true, 25, {0.3, 0}, 402.14},
        // The same ring of prestressing steel as a duct in a block 1.4 × 1.4, its bore filled in the section values:
        // n = 210/34, I = 1.4⁴/12 + n·π(1 - 0.6⁴)/64 = 0.584027; grid lines 1.4/12 apart. In the concrete beside the
        // bore, 0.35 from the centre: τ(Vz) = 100·(0.343 + n·(2/3)(0.5³ - 0.3³)) / (I·0.8) = 159.78 and
        // τ(Vy) = 100·(0.25725 + n·(2/3)(0.5² - 0.35²)^1.5) / (I·1.4) = 54.39.
        {"duct of steel",
         rectangle({}, 1.4, 1.4) + solidPart(7, Prestressing, {0.2, 0.2}, {1.0, 0.6}),
         0.135,
         0.3,
         true,
         45,
         {0.35, 0},
         168.78},
    };
    for (const Case& c : cases) {
        const StressResults s =
            stressesOf(solidJob(c.parts, {{c.spacing, {"100 100 100 0 0 0 0 0"}, {}, {"1 1 0 0 0 0"}}}));
        const auto inCavity = [&](Point at) {
            return c.round ? std::hypot(at.y, at.z) < c.cavity - 1e-4
                           : std::max(std::abs(at.y), std::abs(at.z)) < c.cavity - 1e-4;
        };
        int cavityPoints = 0;
        std::vector<std::size_t> marked;
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const PointStresses& at = s.cases[0][i];
            if (at.state == PointState::GreatestShear)
                marked.push_back(i);
            if (!inCavity(s.points[i].at))
                continue;
            ++cavityPoints;
            EXPECT_EQ(at.state, PointState::Outside) << c.name;
            EXPECT_EQ(std::tie(at.sigma, at.tau, at.sigmaV), std::tuple(0.0, 0.0, 0.0)) << c.name;
        }
        EXPECT_EQ(cavityPoints, c.gridPointsInCavity) << c.name;
        ASSERT_THAT(marked, testing::SizeIs(1)) << c.name;
        const Point at = s.points[marked[0]].at;
        const auto [across, along] = std::minmax({std::abs(at.y), std::abs(at.z)});
        EXPECT_NEAR(along, c.greatest.y, 1e-6) << c.name;
        EXPECT_NEAR(across, c.greatest.z, 1e-6) << c.name;
        EXPECT_THAT(s.cases[0][marked[0]].tau, about(c.tau, 1e-3)) << c.name;
    }
}

TEST_F(Job, APointOrACutInACavityHasNoStressButATendonInItsDuctKeepsItsSteel) {
    // A beam with a duct that holds a tendon, and a sheath of prestressing steel that holds a bar.
    const std::string parts = rectangle({}, 0.6, 1.0) + rectangle({0.2, 0.4}, 0.2, 0.2, Hole) +
                              solidPart(6, Prestressing, {0.25, 0.45}, {0.1}) +
                              solidPart(7, Prestressing, {0.2, 0.75}, {0.2, 0.16}) +
                              solidPart(6, Reinforcement, {0.26, 0.81}, {0.08});
    const StressResults s = stressesOf(solidJob(
        parts, {{0.1,
                 {"100 100 100 0 0 0 0 0"},
                 {"1 0.1 0.1", "3 0.3 0.5", "1 0.3 0.5", "1 0.22 0.42", "5 0.3 0.85", "1 0.3 0.83", "4 0.3 0.85"},
                 {"1 0 0.22 0.58 0 0", "1 0 0.1 0.1 0 0"}}}));
    const std::vector<PointStresses>& at = s.cases[0];
    const double concrete = at[0].sigma;
    EXPECT_GT(concrete, 0);
    const double steel = concrete * steelModulus / concreteModulus;
    const double expected[] = {concrete, steel, 0, 0, steel, 0, 0};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_THAT(at[i].sigma, about(expected[i])) << "point " << i + 1;

    const PointStresses& cut = at[std::size(expected)];
    EXPECT_EQ(cut.state, PointState::Cut);
    for (const double value : {cut.sigma, cut.tauVy, cut.tauVz, cut.tau, cut.kindValue1, cut.kindValue2, cut.sigmaV})
        EXPECT_EQ(value, 0) << "a cut in the duct";
    EXPECT_GT(at[std::size(expected) + 1].tau, 0) << "a cut in the concrete";
}

TEST_F(Job, EachLoadCaseMarksItsOwnExtremes) {
    const StressResults s = stressesOf(
        solidJob(rectangle({}, 0.3, 0.5), {{1, {"10 0 100 10 0 0 0 0", "10 0 0 0 0 0 0 0"}, {}, {"1 1 0 0 0 0"}}}));
    ASSERT_EQ(s.points.size(), 4 * 2 + 3 * 3U);
    const auto depthsOf = [&](int loadCase, PointState state) {
        std::vector<double> depths;
        for (std::size_t i = 0; i < s.points.size(); ++i)
            if (s.cases[loadCase][i].state == state)
                depths.push_back(s.points[i].at.z);
        return depths;
    };
    EXPECT_THAT(depthsOf(0, PointState::ExtremeNormal), testing::ElementsAre(-0.25, 0.25));
    EXPECT_THAT(depthsOf(0, PointState::GreatestShear), testing::ElementsAre(0));
    EXPECT_EQ(depthsOf(1, PointState::ExtremeNormal).size(), 1U) << "no compression, no second mark";
}

} // namespace
} // namespace vx::test
