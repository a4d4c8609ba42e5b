// A profile's way through all three programs: made in the editor, chosen in the input, computed.
#include "tests/programs/input/program/journey.h"

#include "compute/results/results_file.h"
#include "programs/proflib/editor_program.h"
#include "programs/results/results_program.h"

namespace vx::test {
namespace {

struct OwnProfile : Journey {
    /// Runs `keys` in the editor on a copy of a standard profile, and computes a section of it.
    thinSectionValues computed(char kind, const std::string& family, const std::string& profile, const char* keys) {
        user.keys("5");
        EXPECT_THAT(office.run(Sxv1).successor.value().command, testing::ElementsAre("STKAT_N.EXE", "sxv1.exe"));

        user.keys("{Alt+r}{Alt+r}Werk{Enter}").keys(std::string("{Alt+") + kind + "}{Enter}W200{Enter}{Enter}{Alt+k}");
        fill({family, profile}).keys(keys).keys("{F11}").keys(leaveFields);
        office.run(Stkat, {"sxv1.exe"});

        create("P1").keys("{PgDn}{Alt+e}");
        fill({"15", "W200"}).keys(leaveFields).keys("{PgDn}").expect("Ausgabe").keys("{PgDn}3P1{Enter}{Enter}");
        office.run(Sxv1);
        office.run(Sxv2);
        return compute::parseResults(os::readFile(office.positionFile(1, fileKind::results))).thin.value();
    }
};

TEST_F(OwnProfile, IsComputedWithItsChangedValue) {
    const thinSectionValues values = computed('1', "IPE", "IPE200", "{Down*4}0.2{Enter}4{Enter}");
    EXPECT_NEAR(values.Iy, 2000e-8, 0.01e-8);
    EXPECT_NEAR(values.Ax, 28.48e-4, 0.01e-4);
}

TEST_F(OwnProfile, TakesTinyValuesForASharpEdgeAndParallelFlanges) {
    EXPECT_NEAR(computed('2', "UPE", "UPE200", "{Down*17}0.1{Enter}-3{Enter}{Down}0.1{Enter}-3{Enter}").Ax, 29.0e-4,
                0.05e-4);
}

} // namespace
} // namespace vx::test
