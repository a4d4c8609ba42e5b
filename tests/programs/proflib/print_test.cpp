// The print selection, the list, and the way to the viewer and back.
#include "tests/programs/proflib/editor_test.h"

#include "base/records.h"
#include "framework/files/path_file.h"
#include "programs/proflib/library_list.h"
#include "suite/services/kitbase.h"

namespace vx::test {
namespace {

using namespace testing;

struct PrintTest : EditorTest {
    static std::vector<std::string> listed() { return splitLines(os::readFile(libraryListFile)); }

    /// The first column of the lines that open a profile.
    static std::vector<std::string> listedProfiles() {
        const std::vector<std::string> lines = listed();
        std::vector<std::string> names;
        // A profile's name stands on the line after the marker, so the search looks back one line
        // and starts at the second.
        for (std::size_t line = 1; line < lines.size(); ++line)
            if (lines[line - 1].starts_with("\\   9   8"))
                names.emplace_back(trimRight(columns(lines[line], 1, 16)));
        return names;
    }
};

TEST_F(PrintTest, ListsTheWholeLibraryAndReturnsToTheCallerAfterTheViewer) {
    own().header.words = {.secondSwitch = 1, .kind = ShapeKind::RoundTube};
    ProfileValues& values = own().profiles[0].values;
    // Stored in m⁴, shown in cm⁴: 1500 becomes 1.5e11 and is listed as 0.15000E+12, while 4e-12
    // becomes 0.40000E-03. Both are chosen to need the exponent form, whereas 138800 still fits as
    // a plain number.
    values.torsionConstant = 1500;
    values.momentY = 138800e-8F;
    values.momentZ = 4e-12F;
    values.warpingConstant = 0;
    values.shearCentreY = -0.02F;
    user.keys("{Alt+d}{Enter}");
    EXPECT_THAT(edit().successor.value().command,
                ElementsAre("Lister32.exe", "/s", "stkat_n", "/prj", "c:\\vestrix", "/pos", "druck.lst"));

    // The user's A, B and C and the eight profiles of the sample families.
    EXPECT_THAT(listedProfiles(), SizeIs(11));
    EXPECT_THAT(listed(), IsSupersetOf({"Profilreihe  Eigene      Typ 4  Rundrohr        Vorzeichen positiv",
                                        "A                       100.0000         100.0000         100.0000",
                                        "                     0.15000E+12      138800.0000      0.40000E-03",
                                        "                          0.0000     -0.20000E+01           1.0000"}));
    EXPECT_THAT(listed(), Contains(StartsWith("Schalter 2   ein")).Times(1));
    EXPECT_EQ(readBatchValues(Pfadx_readPathFile()).printMode(), PrintMode::Screen);

    user.keys(saveAndLeave);
    // This run gets no arguments, as after the viewer, and must still find the caller that was
    // passed to the first run.
    EXPECT_THAT(run(Stkat).successor.value().command, ElementsAre("sxv1.exe"));
    user.keys(saveAndLeave);
    EXPECT_THAT(run(Stkat, {"two", "arguments"}).successor.value().command, IsEmpty());
}

TEST_F(PrintTest, PrintsMarkedProfilesOnNumberedPages) {
    user.keys("{Alt+d}{Alt+m}{Down*10}"); // past the family list: there are no marks without a family
    // Marks are set in two families. The second Enter in the first one takes its mark away again,
    // so that family must not appear in the list at all, not even with its heading.
    user.keys("{Up}U{Enter}{Down}{Enter}{Enter}{Esc}{Up}Eigene{Enter}{Down}{Enter}{Down}{Enter}{Esc}");
    user.keys("{Alt+d}J{Enter}5{Enter}").keys(saveAndLeave);
    EXPECT_THAT(edit().successor.value().command, Contains("/p"));

    EXPECT_THAT(listedProfiles(), ElementsAre("A", "C"));
    const std::vector<std::string> lines = listed();
    EXPECT_THAT(lines, Contains(StartsWith("Profilreihe")).Times(1));
    // The second line carries the first page number typed above, 5. The last but one has the same
    // code with 0.
    EXPECT_THAT((std::array{lines[0], lines[1], lines.end()[-2]}),
                ElementsAre(StartsWith("\\  16   1"), StartsWith("\\  17   5"), StartsWith("\\  17   0")));
    std::int32_t numbered = 0;
    std::int32_t firstPage = 0;
    // Both variables start at 0, so the pair 1 and 5 can come only from what the editor stored:
    // numbering is on and begins at page 5.
    RW_Page_dbs(1, &numbered, &firstPage);
    EXPECT_EQ(std::pair(numbered, firstPage), std::pair(1, 5));
    EXPECT_EQ(readBatchValues(Pfadx_readPathFile()).printMode(), PrintMode::Printer);
}

} // namespace
} // namespace vx::test
