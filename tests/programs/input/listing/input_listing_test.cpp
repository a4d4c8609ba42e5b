// The input listing, with the shipped masks.
#include "base/code_page.h"
#include "framework/positions/current_position.h"
#include "programs/input/listing/input_listing.h"
#include "programs/input/record/input_record.h"
#include "tests/support/installation/installation.h"
#include "tests/support/samples/samples.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class InputListing : public testing::Test {
protected:
    /// The text lines in UTF-8.
    std::vector<std::string> listed(const SectionInput& input) {
        // Every call makes a new position, P1, P2 and so on, so a second listing in the same test
        // does not overwrite the files of the first.
        const std::string name = "P" + std::to_string(++count_);
        office.addPosition(name, writeInputRecord(input));
        office.handOver(name);
        std::vector<std::string> lines;
        office.run([&](const Invocation& invocation) {
            Program program({.code = "K.503", .version = "4.50m"}, invocation);
            // The header and then the data are read before the listing is written. Sxvi returns
            // the input it worked with, which must equal what was stored in the record above.
            Pllir_readHeader(program);
            Ldatena(program);
            EXPECT_EQ(Sxvi(program, ListingMode::BeforeResults), input);
            // The lines are converted and copied here because the program, and the print it holds,
            // end with this function.
            for (const std::string& line : program.print().lines())
                lines.push_back(fromDos(line));
        });
        EXPECT_THAT(office.messages(), testing::IsEmpty());
        return lines;
    }

    test::Installation office;

private:
    int count_ = 0;
};

TEST_F(InputListing, ASolidSectionWithAndWithoutStresses) {
    SectionInput input = test::sampleInput("PLATTENBALKEN");
    // The My value comes before Mz in the array, while the list prints Mz first: 4 and -5 appear
    // as "-5.00" and then "4.00". The N of 0 is left blank.
    input.stress.loadCases = {{0, 2, 3, 4, -5, 6, 7, 8}};
    // Coordinates are held in metres and listed in centimetres here: 0.75 and 0.25 become 75.00
    // and 25.00. The search line shows "J" in place of them.
    input.stress.cutLines = {{.at = {0.75F, 0.25F}, .width2 = 180}, {.kind = CutKind::Search, .at = {1, 1}}};
    EXPECT_THAT(listed(input), IsSupersetOf({
                                   " Beton B 35          34000         2.675        23.000",
                                   "  1  T oben               0.00       0.00   Beton",
                                   "  4  Kreis               84.00      74.00   Betonstahl",
                                   " LF        N        Vy        Vz        Mz        My",
                                   "  1                 2.00      3.00     -5.00      4.00",
                                   "  1       1     75.00      0.00      2       1     75.00     80.00",
                                   "  3       3     75.00     74.00",
                                   "  1       1     N       75.00    25.00            180.0",
                                   "  2       1     J",
                               }));
    // File 101 belongs to position 1 and exists because the sample has the input picture switched
    // on.
    EXPECT_TRUE(os::exists(office.positionFile(1, 101))) << "the picture";

    input.options.set(Option::Stresses, false);
    input.options.set(Option::InputPicture, false);
    // Without a known material the line must end after the coordinates. The expected texts are
    // whole lines, so a trailing material name would make the comparison fail.
    input.solid.parts.front().unknownMaterial = "B35 "; // names no material
    const auto lines = listed(input);
    EXPECT_THAT(lines, IsSupersetOf({" Baustoff          E-Modul", " Spannstahl         205000",
                                     "  1  T oben               0.00       0.00"}));
    // Contains with a plain string compares whole lines too: it looks for a line that is exactly
    // this heading.
    EXPECT_THAT(lines, Not(Contains("Lastfälle")));
    // This is the second call of listed, so its position has number 2; the picture of position 1
    // is still there.
    EXPECT_FALSE(os::exists(office.positionFile(2, 101)));
}

TEST_F(InputListing, AThinWalledSectionHasMaterialsAndTorsionOnlyWithStresses) {
    SectionInput input = test::sampleInput("BLECH");
    // The limit is held in kN/m² and listed in MN/m², so 160000 becomes 160.000.
    input.options[RealWord::SteelTension] = 160000;
    input.options.setForceUnit(ForceUnit::Meganewton);
    // The same factor of 1000 applies to the loads: 1000 is listed as 1.00000, 60 as 0.06000 and
    // 70 as 0.07000, the last on a second line.
    input.stress.loadCases = {{1000, 0, 0, 0, 0, 60, 70, 0}};
    // The place is in metres but listed in millimetres: -0.1 becomes -100.0.
    input.stress.cutLines = {{.at = {0, -0.1F}, .width1 = 8}};
    EXPECT_THAT(listed(input), IsSupersetOf({
                                   " Stahl    zul. Zug  160.000 MN/m²    zul. Druck  210.000 MN/m²",
                                   "  1    1.00000                                           0.06000",
                                   "                                     0.07000",
                                   "  1       1     N           0.0     -100.0     8.0",
                               }));
    // This sample is listed without stresses, so the profile's name must appear but no line may
    // mention a material.
    const auto lines = listed(test::sampleInput("TRAEGER"));
    EXPECT_THAT(lines, Contains(HasSubstr("IPE300")));
    EXPECT_THAT(lines, Not(Contains("Material")));
}

} // namespace
} // namespace vx
