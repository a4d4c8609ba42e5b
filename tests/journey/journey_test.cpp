// The whole product as a new user meets it: the real programs in real windows, from nothing to a checked PDF, and a
// sample changed as a user changes it.
#include "base/text.h"
#include "framework/files/position_names.h"
#include "framework/shell/display.h"
#include "platform/os/files.h"
#include "programs/input/record/input_record.h"
#include "suite/project/position_list.h"
#include "tests/support/desktop/desktop.h"

#include <gmock/gmock.h>

namespace vx::test {
namespace {

using testing::HasSubstr;

/// The lines of a PDF, with one blank between their words.
std::string textOf(std::string_view pdf) {
    Child converter({"pdftotext", "-layout", os::hostPath(pdf), "-"});
    std::string text;
    while (const std::optional<std::string> line = converter.readLine()) {
        for (const char* gap = ""; const std::string_view word : words(*line))
            text.append(std::exchange(gap, " ")).append(word);
        text += '\n';
    }
    return text;
}

/// From the start mask, through all masks of a new position, to the start mask.
void enterBeam(const Desktop& desktop) {
    const auto nextMask = [&] { desktop.keys({"Next", "Next"}); };
    desktop.type("1Unterzug\n\n");
    nextMask();              // no description
    desktop.click(14, 15);   // a solid section
    desktop.keys({"alt+j"}); // with stresses
    nextMask();
    desktop.type("Balken\n2\n50\n30\n\n0\n0\n\n"); // a rectangle of concrete, 50 cm high and 30 wide
    nextMask();
    desktop.type("-900\n62,5\n0\n0\n150\n"); // N, My, Mz, Vy, Vz
    nextMask();
    desktop.type("1\n15\n50\n"); // a point in the middle of the lower edge
    nextMask();
    desktop.type("1\nN\n15\n25\n0\n0\n"); // a cut through the centroid
    nextMask();
    desktop.click(21, 50); // every row of the stress lists
    desktop.keys({"Next"});
}

TEST(Journey, FromAnEmptyInstallationToACheckedPdf) {
    const Sandbox sandbox;
    Desktop desktop;
    const window::Size canvas = standardDisplay(largestResolutionClass(Desktop::screenSize)).area;
    Child vestrix = desktop.start({"vestrix"});
    ASSERT_THAT(vestrix.readLine().value_or(""), HasSubstr("eingerichtet"));
    desktop.awaitWindow(canvas);
    enterBeam(desktop);

    desktop.click(11, 10); // "Berechnen"
    desktop.type("Unterzug\n\n");
    const std::string viewer = "^Pos. Unterzug .* Beispiele";
    desktop.awaitTitle(viewer);
    desktop.keys({"ctrl+s"});
    desktop.awaitTitle("^Als PDF speichern");
    desktop.keys({"Return"});
    constexpr std::string_view pdf = R"(C:\VESTRIX\W1\D1\Unterzug.pdf)";
    awaitCondition("the PDF", [&] { return os::exists(pdf); });

    desktop.awaitTitle(viewer);
    desktop.keys({"Escape"});
    desktop.awaitWindow(canvas); // the start mask again
    desktop.keys({"Escape"});
    EXPECT_EQ(vestrix.wait(), 0) << "every program of the chain ends well";

    const std::string text = textOf(pdf);
    for (const char* line : {
             "Pos. Unterzug",
             "A 1500.000 cm2 ys 15.000 cm zs 25.000 cm", // b·h
             "Iy 3.1250E+05 cm4 Iz 1.1250E+05 cm4",      // b·h³/12
             "iy 14.434 cm iz 8.660 cm",                 // h/√12
             "Wy,o 12500.000 cm3 Wz,l 7500.000 cm3",     // b·h²/6
             "-25.00 -6.00 -5.00 0.00",                  // N/A and M/W at the top
             "-11.00|< 23.000 0.478",                    // their sum, against the limit of B 35
             "0.00 25.00 -6.00 5.00 0.00",               // at the point that was entered
             "0.00 0.00 0.00 1.50 0.35 < 2.675 0.132",   // τ = 1.5 V/A, and σ1 = -3 + √(3² + 1.5²)
             "1.50 -6.00| -6.35|< 23.000 0.276",         // σ2 = -3 - √(3² + 1.5²)
         })
        EXPECT_THAT(text, HasSubstr(line));
}

/// The input of the sample project's position of that name.
SectionInput storedInput(std::string_view name) {
    const std::string project = R"(C:\VESTRIX\W1\D1\)";
    const std::vector<PositionRecord> positions = readPositionList(project);
    const auto position = std::ranges::find_if(positions, [name](const PositionRecord& record) {
        return trimRight(record.text(PositionRecord::name)) == name;
    });
    if (position == positions.end())
        throw Error("no position " + std::string(name));
    return parseInputRecord(os::readFile(project + Posnsr(static_cast<int>(position - positions.begin()) + 1, 1)));
}

TEST(Journey, ACopiedThinWalledSectionKeepsItsPointsThroughItsInput) {
    const Sandbox sandbox;
    Desktop desktop;
    const window::Size canvas = standardDisplay(largestResolutionClass(Desktop::screenSize)).area;
    Child vestrix = desktop.start({"vestrix"});
    ASSERT_THAT(vestrix.readLine().value_or(""), HasSubstr("eingerichtet"));
    desktop.awaitWindow(canvas);
    const auto nextMask = [&] { desktop.keys({"Next", "Next"}); };

    desktop.type("2BLECH\nJ\nKOPIE\n\n"); // copy the welded channel
    nextMask();                           // its description
    desktop.type("2");                    // on at the section
    desktop.keys({"alt+e"});              // open its plates, and leave them as they are
    desktop.shoot("1-plates");
    nextMask();
    desktop.shoot("2-section");
    nextMask();
    nextMask(); // the load cases
    desktop.shoot("3-points");
    nextMask();
    desktop.shoot("4-cut-lines");
    nextMask();
    desktop.keys({"Next"}); // the output
    desktop.type("4");      // store
    desktop.shoot("5-start");
    desktop.keys({"Escape"});
    EXPECT_EQ(vestrix.wait(), 0);

    const StressInput blech = storedInput("BLECH").stress;
    const StressInput copy = storedInput("KOPIE").stress;
    EXPECT_EQ(copy.points.size(), 3U);
    EXPECT_EQ(copy.cutLines.size(), 2U);
    EXPECT_EQ(copy, blech);
}

} // namespace
} // namespace vx::test
