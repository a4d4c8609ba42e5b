// Section values and failures, from the computation text to the results file.
#include "tests/compute/driver/job_fixture.h"

#include "base/bytes.h"
#include "base/format.h"
#include "platform/os/process.h"

namespace vx::test {
namespace {

using enum Material;

// Takes solid parts without load cases and keeps the values of the ideal section. A job without
// solid results makes value() throw, so the test stops there instead of comparing numbers that
// nobody computed.
xsectResult idealOf(const std::string& parts) {
    return runJob(solidJob(parts)).solid.value().ideal;
}

TEST_F(Job, ARectangleFillsTheFileAsDocumented) {
    const compute::SolidResults solid = runJob(solidJob(rectangle({1, 2}, 0.3, 0.5))).solid.value();
    // Without reinforcement the ideal section is the concrete alone, so both moments must agree
    // exactly and not just nearly.
    EXPECT_EQ(solid.steel.a, 0);
    EXPECT_EQ(solid.concrete.iy, solid.ideal.iy);

    const std::string bytes = os::readFile("ARB8");
    // A header of 136 bytes, then three passes of 29 words of 4 bytes: 136 + 3 * 116 = 484.
    ASSERT_EQ(bytes.size(), 484U);
    ByteReader in(bytes);
    for (const int word : {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 136, 484, 484, 0, 0})
        EXPECT_EQ(in.i32(), word);
    in.seek(136);
    // By hand: circumference 2 * (0.3 + 0.5) = 1.6, area 0.15, centroid 1 + 0.15 and 2 + 0.25, Iy
    // = 0.3 * 0.5^3 / 12, Iz = 0.5 * 0.3^3 / 12, no mixed moment, and the sum of Iy and Iz.
    for (const double value : {1.6, 0.15, 1.15, 2.25, 3.125e-3, 1.125e-3, 0.0, 4.25e-3})
        EXPECT_THAT(in.f32(), about(value));
    // Words 8 to 10 of the pass are skipped. The 18 values from word 11 on end at word 29, so the
    // reader then stands at the next pass without another seek.
    in.seek(136 + 11 * 4);
    for (const double value : {0.0125, 0.0125, 0.0075, 0.0075, 0.0125, 0.0125, 0.0075, 0.0075, 0.144338, 0.0866025,
                               0.168325, 3.125e-3, 1.125e-3, 4.25e-3, 0.144338, 0.0866025, 0.168325, 0.0})
        EXPECT_THAT(in.f32(), about(value));
    for (int word = 0; word < 29; ++word) // the pass of the steel, of which there is none
        EXPECT_EQ(in.i32(), 0) << word;
}

TEST_F(Job, ThinWalledSectionsGoThroughTheKernel) {
    const kernel::SectionResult i = runJob(thinJob(iSection)).thin.value();
    EXPECT_EQ(os::fileSize("ARB8"), 876U);
    EXPECT_EQ(i.Typ, 20);
    EXPECT_THAT(i.Iy, about(2.275667e-4));
    EXPECT_THAT(i.Iom, about(6.826667e-7));
}

TEST_F(Job, PrincipalModuliUseTheDistancesFromTheirOwnAxis) {
    const xsectResult wide = idealOf(rectangle({0.1, 0.7}, 1.0, 0.2));
    // The stiffer axis is turned by a quarter here: I1 = 0.2 / 12 with an edge distance of 0.5
    // gives 0.2 / 6. Dividing by the distance 0.1 of the unturned axis would give 1 / 6.
    EXPECT_EQ(wide.alpha, -90);
    EXPECT_THAT(wide.w1min, about(0.2 / 6));
    EXPECT_THAT(wide.w2min, about(0.04 / 6));
    const xsectResult tall = idealOf(rectangle({0.1, 0.7}, 0.2, 1.0));
    EXPECT_EQ(tall.alpha, 0);
    EXPECT_THAT(tall.w1min, about(0.2 / 6));
    EXPECT_THAT(tall.w2min, about(0.04 / 6));
    // Equal moments single out no axis, so the angle has to be exactly 0. The odd position lets
    // rounding leave small remainders, which must not become an angle.
    EXPECT_EQ(idealOf(rectangle({7.3, 11.7}, 0.3, 0.3)).alpha, 0);

    // An equal L of legs 3 and thickness 1: centroid 1.1, Iy = Iz = 3.616667, Iyz = -1.8.
    const xsectResult l = idealOf(polygonPart({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}));
    EXPECT_THAT(l.alpha, about(45));
    // I1 = 3.616667 + 1.8 and I2 = 3.616667 - 1.8. The ends of the legs lie 3 / sqrt(2) from axis
    // 1. From axis 2 the outer corner lies 2.2 / sqrt(2) away, the tips (3, 1) and (1, 3) only 1.8
    // / sqrt(2), hence the smaller and the larger modulus.
    EXPECT_THAT(l.w1min, about(5.416667 / (3 / std::sqrt(2))));
    EXPECT_THAT(l.w2min, about(1.816667 / (2.2 / std::sqrt(2))));
    EXPECT_THAT(l.w2max, about(1.816667 / (1.8 / std::sqrt(2))));
}

TEST_F(Job, ATriangleStandsApexUp) {
    const xsectResult triangle = idealOf(solidPart(12, Concrete, {-0.5, -0.5}, {3, 1, 1}, 3));
    // The centroid of a regular triangle in a circle of diameter 1 is 0.5 from the apex and 0.25
    // from the base. Swapped moduli would mean that it stands on its apex.
    EXPECT_THAT(triangle.wyA, about(triangle.iy / 0.5));
    EXPECT_THAT(triangle.wyB, about(triangle.iy / 0.25));
}

TEST_F(Job, ARingsBoreIsNoMaterial) {
    const double ringArea = pi / 4 * (0.2 * 0.2 - 0.18 * 0.18);
    const auto withRing = [](Material material) {
        return runJob(solidJob(rectangle({}, 0.5, 0.5) + solidPart(7, material, {0.15, 0.15}, {0.2, 0.18})))
            .solid.value();
    };
    const compute::SolidResults steel = withRing(Reinforcement);
    // The steel displaces no concrete: the square keeps its full 0.25, and the ideal area adds the
    // whole ring, weighted by the ratio of the moduli.
    EXPECT_THAT(steel.concrete.a, about(0.25));
    EXPECT_THAT(steel.steel.a, about(ringArea));
    EXPECT_THAT(steel.steel.wyA, about(steel.steel.iy / 0.1));
    EXPECT_THAT(steel.steel.it, about(2 * steel.steel.iy));
    EXPECT_THAT(steel.ideal.a, about(0.25 + ringArea * steelModulus / concreteModulus));
    EXPECT_THAT(steel.ideal.it, about(steel.concrete.it + steel.steel.it * steelModulus / concreteModulus));
    // Only the wall is taken out, about 0.00597, and the core within the bore stays concrete. A
    // full disc would take out 0.0314.
    EXPECT_THAT(withRing(Hole).concrete.a, about(0.25 - ringArea));
}

TEST_F(Job, BadInputGivesItsCodeWhichTheCatalogueExplains) {
    const std::string square = rectangle({}, 1, 1);
    const std::string load = "1 0 0 0 0 0 0 0";
    const std::string limits = "0 0 0 0\n0 0 0 0\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "1003 0   2"},
        {"0 0\n", "1003 0   3"},
        {"0 0 nan\n", "1003 0   3"},
        {"0 1 1\n1 1 1\n" + limits + "-1 0 0\n", "1003 0   4"},
        {"0 1 1\n1 1 1\n" + limits + "0 0 65537\n", "1003 0   4"},
        {solidJob(square, {{0, {load}}}), "1003 0   5"},
        {"0 0 1\n0 1 1\n" + limits + square, "1003 0   6"},
        {solidJob(square, {{1, {load}, {"2 0 0"}}}), "1003 0   7"},
        {thinJob(iSection, {{1, {load}, {}, {"0 1 0 0 0 0"}}}), "1003 0   7"},
        {solidJob(square, {{0.001, {load}}}), "1003 1   1"},
        {solidJob(square, {{1, {"1e300 0 0 0 0 0 0 0"}}}), "1003 1   2"},
        {solidJob("2 0 1 0 0\n"), "1005 0   2"},
        {solidJob(""), "1005 0   3"},
        {solidJob(solidPart(13, Concrete, {}, {})), "1005 0   3"},
        {solidJob(solidPart(12, Concrete, {}, {2, 1}, 2)), "1005 0   3"},
        {solidJob("12 2000000000 1 0 0\n"), "1005 0   4"},
        {solidJob(solidPart(6, Concrete, {}, {-1})), "1005 0   5"},
        {solidJob("2 0 5 0 0\n"), "1005 0  18"},
        {solidJob(rectangle({}, 1, 1, Hole)), "1005 1   1"},
        {solidJob(rectangle({}, 1, 0)), "1005 1   1"},
        {thinJob({platePart({}, 0.1, 0.1, 0)}), "1004 2  22"},
    };
    Sandbox installation;
    installation.addShippedData();
    const std::string catalogues =
        os::readFile("sxverte.ERR") + os::readFile("dickqs.ERR") + os::readFile("velmor.ERR");
    for (const auto& [text, codes] : cases) {
        const calcErrorRecord error = runJob(text).error;
        // The widths of the format matter, since the catalogues are searched for the very same
        // text: 1005, 0 and 18 become "1005 0  18".
        EXPECT_EQ(formatted("(I4,I2,I4)", error.code1, error.code2, error.code3), codes) << text;
        EXPECT_THAT(catalogues, testing::HasSubstr(codes));
    }
    // Run once more because the last case above was another one. A failed job leaves the header
    // alone, 136 bytes.
    runJob("");
    EXPECT_EQ(os::fileSize("ARB8"), 136U);
}

TEST_F(Job, NothingOfAnEarlierRunPassesForThisOne) {
    // A leftover stress file has to be gone after a job without load cases, or its bytes would be
    // read as the stresses of this job.
    os::writeFile("sxverte.bin", std::string(96, '\1'));
    EXPECT_FALSE(runJob(solidJob(rectangle({}, 1, 1))).stresses);
    EXPECT_FALSE(os::exists("sxverte.bin"));
    // The job text and results of the run above are still there. If the results cannot be
    // replaced, the calculation must throw, as the old ones would otherwise pass for new.
    makeReadOnly("arb8");
    EXPECT_THROW(compute::runSectionCalculation(), os::FileError);
}

TEST_F(Job, RunsInAHostWithoutAWindow) {
    os::writeFile(compute::jobTextFile, thinJob(iSection));
    EXPECT_EQ(os::spawnAndWait({"job_host"}), 0);
    EXPECT_EQ(os::fileSize("arb8"), 876U);
    // The file still holds 876 bytes from the first run, so 136 bytes afterwards also show that it
    // was replaced.
    os::writeFile(compute::jobTextFile, "");
    EXPECT_EQ(os::spawnAndWait({"job_host"}), 0) << "a failed computation is reported in the file";
    EXPECT_EQ(os::fileSize("arb8"), 136U);
}

TEST_F(Job, ADamagedResultsFileIsRefused) {
    // The load case is needed: without one the file ends at byte 876 and has no point to damage
    // there.
    runJob(thinJob(iSection, {{0.1, {"1 0 0 0 0 0 0 0"}}}));
    const std::string bytes = os::readFile("arb8");
    EXPECT_THROW(compute::parseResults(bytes.substr(0, bytes.size() - 1)), DataError);
    // Each round damages one byte of a fresh copy, so every offset has to be noticed by itself.
    for (const int offset : {20, 24, 68, 72, 876 + 4}) // the counts, the offsets, the first point's plate
        EXPECT_THROW(compute::parseResults(std::string(bytes).replace(offset, 1, "\x11")), DataError) << offset;
}

} // namespace
} // namespace vx::test
