// The shipped profile library: its layout, its computed values against catalogues, and every profile in the kernel.
#include "base/format.h"
#include "base/records.h"
#include "platform/os/files.h"
#include "section/profiles/contour.h"
#include "section/profiles/library.h"
#include "tests/support/compute/jobs.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Every test gets its own sandbox and parses the shipped library afresh, so the tests share no
// state.
class ShippedProfiles : public testing::Test {
protected:
    ShippedProfiles() {
        // The data must be in the sandbox before the next line opens the library file.
        sandbox.addShippedData();
        library = os::parseFile(profileLibraryFile, parseProfileLibrary);
    }

    // Searches the families in order and returns a copy of the first match. An unknown name
    // throws, so a misspelt profile fails the test instead of being compared with empty values.
    ProfileValues valuesOf(const ProfileName& name) const {
        for (const ProfileFamily& family : library.families)
            if (const auto found = std::ranges::find(family.profiles, name, &Profile::name);
                found != family.profiles.end())
                return found->values;
        throw Error(std::string(name));
    }

    test::Sandbox sandbox;
    ProfileLibrary library;
};

// Writes one profile as the eleven input lines that thinJob takes as a part. The shape kind fills
// I1 and the angle F6.0; the profile's 24 values fill the remaining fields.
std::string profilePart(ShapeKind kind, const ProfileValues& v, double angle) {
    FormatValues values{static_cast<int>(kind), angle};
    // The order is that of the format's fields and must change together with it: 10 comes before
    // 7, and 4 follows 9 to share a line with 22. The values 23 and 24 then open the F10.6 lines.
    for (const int number : {1, 2, 3, 5, 6, 10, 7, 8, 9, 4, 22, 23, 24, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        values.emplace_back(v.at(number));
    return joinLines(formatLines("(I1,' 0 0',F6.0/3(3E15.7/),2E15.7/4(2F10.6/),3F10.6/2F6.1,' 0')", values));
}

TEST_F(ShippedProfiles, KeepTheirOrder) {
    ASSERT_EQ(library.families.size(), 14U);
    EXPECT_EQ(library.standardCount, 14);
    EXPECT_EQ(library.recordLengthWord, 128);
    // Index 13 is the last of the 14 families. A profile added to it raises the sum of 617, so the
    // expected number has to follow the shipped data.
    EXPECT_EQ(library.headerRecord(13) + library.families[13].profiles.size(), 3 + 14 + 600U);
    EXPECT_EQ(library.families[0].profiles[1].name, "I100");
}

TEST_F(ShippedProfiles, FollowTheKernelsSigns) {
    using enum ShapeKind;
    for (const ProfileFamily& family : library.families) {
        const ShapeKind kind = family.header.words.kind;
        SCOPED_TRACE(family.header.name.trimmed());
        EXPECT_EQ(family.header.words.sign, 1);
        EXPECT_EQ(family.header.words.angleChoice, kind == RoundTube              ? 0
                                                   : kind == Channel || kind == T ? 2
                                                   : kind == Angle                ? 3
                                                                                  : 1);
        for (const auto& [name, v] : family.profiles) {
            SCOPED_TRACE(name.trimmed());
            EXPECT_GT(v.ys, 0);
            EXPECT_GT(v.zs, 0);
            // Where a shape has no simple rule for the centroid, the checks below compare the
            // value with itself and so pass: ys for channels and angles, zs for angles and T
            // shapes.
            const bool symmetricAcross = kind != Channel && kind != Angle && kind != Z;
            EXPECT_FLOAT_EQ(v.ys, kind == Z ? v.b - v.s / 2 : symmetricAcross ? v.b / 2 : v.ys);
            EXPECT_FLOAT_EQ(v.zs, kind == Angle || kind == T ? v.zs : v.h / 2);
            // Comparing two conditions checks both directions: angles and Z shapes must have a
            // positive product moment, and the other kinds must not. The shear centre lines work
            // the same way.
            EXPECT_EQ(v.productMoment > 0, kind == Angle || kind == Z);
            EXPECT_EQ(v.shearCentreY < 0, kind == Channel || kind == Angle);
            EXPECT_EQ(v.shearCentreZ > 0, kind == Angle);
            // Only tubes have to have equal s and t; for other kinds the second half is already
            // true.
            EXPECT_TRUE(v.s == v.t || (kind != RoundTube && kind != RectangularTube));
        }
    }
}

TEST_F(ShippedProfiles, ComputedValuesAgreeWithCatalogues) {
    const struct {
        const char* name;
        int number;
        double expected;
    } cases[] = {
        {"I200", 8, 214e-6},           {"I200", 22, 10520e-12},      {"U200", 9, 27.0e-6},
        {"U200", 11, 2.01e-2},         {"U200", 23, -3.94e-2},       {"L100x100x10", 10, 104e-8},
        {"L100x100x10", 23, -2.32e-2}, {"L100x100x10", 24, 2.32e-2}, {"T100", 8, 24.6e-6},
        {"T100", 24, -2.19e-2},        {"Z100", 1, 14.5e-4},         {"Z100", 5, 222e-8},
        {"Z100", 10, 97.2e-8},
    };
    // The quotient makes the tolerance relative, 2 percent for values from 1e-8 to 1e-2 alike. For
    // 27.0e-6 it admits about 26.5e-6 to 27.5e-6. A wrong sign gives a negative quotient and fails
    // too.
    for (const auto& each : cases)
        EXPECT_NEAR(valuesOf(each.name).at(each.number) / each.expected, 1, 0.02) << each.name << " V" << each.number;
}

TEST_F(ShippedProfiles, AllFitTheirContourAndPassTheKernel) {
    for (const ProfileFamily& family : library.families) {
        const ShapeKind kind = family.header.words.kind;
        for (const auto& [name, v] : family.profiles) {
            SCOPED_TRACE(name.trimmed());
            double area = 0;
            // Signed areas are added before the absolute value is taken, so a contour that runs
            // the other way round, such as the inside of a tube, is subtracted.
            for (const Contour& contour : profileContours(Pr_help_profileDims(v, kind)))
                area += signedArea(flatten(contour, 32));
            EXPECT_NEAR(std::abs(area) / v.area, 1, 0.015);
            const ProfileDims dims = Pr_help_profileDims(v, kind);
            EXPECT_NEAR(std::abs(signedArea(Pr_koor_outline(dims, {}))) / v.area, 1, 0.08)
                << "chords across the fillets";

            const compute::sectionResults results = test::runJob(test::thinJob({profilePart(kind, v, 90)}));
            // Stops the whole test at the first profile the kernel refuses, before its results are
            // read below.
            ASSERT_FALSE(results.failed()) << results.error.code3;
            EXPECT_NEAR(results.thin->Iz / v.momentY, 1, 1e-5);
            const bool isTube = kind == ShapeKind::RoundTube || kind == ShapeKind::RectangularTube;
            // For tubes the quotient is expected near 0, for the open shapes near 1. The 0.06 is
            // therefore an absolute margin in both cases.
            EXPECT_NEAR(results.thin->Acl / v.area, isTube ? 0 : 1, 0.06);
        }
    }
}

} // namespace
} // namespace vx
