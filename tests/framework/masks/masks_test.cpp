// Masks, help boxes and the progress window on the screen.
#include "base/text.h"
#include "data/converters/help_source.h"
#include "data/converters/mask_source.h"
#include "framework/masks/help_boxes.h"
#include "framework/masks/mask_print.h"
#include "framework/masks/masks.h"
#include "framework/masks/progress_window.h"
#include "platform/os/files.h"
#include "tests/support/console/console_test.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

// The tests rely on these positions. A box writes its text from its own column on, so the blank
// before Träger fills column 3. The table's title appears one row below and one column right of
// its corner, at 15, 3.
constexpr auto maskSource = R"(
    mask 1
    box row=2 column=3 width=20
    | Träger
    text row=4 column=4
    |Breite b =
    frames
    |10 11 12 21 -4 0 0 0 6 0
    table current row=14 column=2 width=40 rows=4
    |Nr.  Länge

    mask 2
    picture row=3 column=5
    |..1
    |1

    mask 3
    text row=8 column=21
    |Position:
)";

// The gaps are meant for numbers. The text starts in column 20 with a blank, which puts the gaps
// at columns 31 and 38 and the first free column after the text at 57.
constexpr auto helpSource = R"(
    help 5 row=18 column=20 width=40
    | Die Punkte    und    fallen zusammen
)";

/// Cells of 10 x 24 pixels.
class Masks : public test::ConsoleTest {
protected:
    // Masks and help texts are compiled from the sources above and written as files, so the tests
    // take the same route through files as the drawing routines.
    Masks() {
        os::writeFile("probe.msk", writeMaskFile(compileMasks({{"probe.mask", maskSource}})));
        for (const auto& [name, bytes] : compileHelp("probe", {{"probe.help", helpSource}}))
            os::writeFile(name, bytes);
        console.setHelpBase("probe");
    }

    bool hasColour(int x, int y, Colour colour) const {
        return user.canvas().pixelAt({x, y}) == window::standardColour(console.colourNumber(colour));
    }
};

TEST_F(Masks, EveryGroupIsDrawn) {
    rdmsk(console, "probe.msk", 1);
    EXPECT_EQ(user.row(2), "   Träger");
    EXPECT_EQ(user.canvas().textColourAt(2, 4), window::standardColour(console.colourNumber(Colour::PanelText)));
    EXPECT_EQ(user.row(4), "   Breite b =");
    EXPECT_EQ(user.text(15, 3, 10), "Nr.  Länge");
    // "current" makes the table the group that mskpar reads, and its parameter 5 is the value of
    // rows=4.
    EXPECT_EQ(mskpar(console, 5), 4);
    // The frame starts 4 design pixels, 5 of this window, left of the centre of column 11.
    EXPECT_TRUE(hasColour(100, 250, Colour::FieldEntered));
    EXPECT_TRUE(hasColour(99, 250, Colour::Background));
}

TEST_F(Masks, ANegativeNumberTurnsBoxesIntoMessages) {
    // The sign selects the form of output: the box text goes to an error message, blank included,
    // and nothing is drawn in row 2.
    rdmsk(console, "probe.msk", -1);
    EXPECT_THAT(user.messages(),
                testing::ElementsAre(window::Message{"Fehler", " Träger", window::MessageIcon::Error}));
    EXPECT_EQ(user.row(2), "");
}

TEST_F(Masks, AMissingMaskIsReportedUntilAKeyAndAMissingFileIsFatal) {
    user.expect("Maskennummer  99 in probe.msk    nicht gefunden!").keys("x");
    rdmsk(console, "probe.msk", 99);
    user.finish();
    EXPECT_EQ(user.row(15), "");
    EXPECT_THAT(msktxt(console, 24), testing::HasSubstr("nicht gefunden!"));
    EXPECT_THROW(rdmsk(console, "none.msk", 1), os::FileError);
}

TEST_F(Masks, ASmallPictureHasAPixelForEachCharacter) {
    rdmsk(console, "probe.msk", 2);
    Lzeich(console, {3, 5});
    // Column 5 begins at pixel 40, so the third character of the first line lies at x = 42. The
    // second line is one pixel lower and has its 1 at x = 40.
    EXPECT_TRUE(hasColour(42, 53, Colour::Text));
    EXPECT_TRUE(hasColour(41, 53, Colour::Background));

    // Parameters 5 and 6 replace the drawing colour and the background. The background also fills
    // the rest of the shorter second line, as the pixel at x = 42 shows.
    setpar(console, 5, 19);
    setpar(console, 6, 5);
    Lzeich(console, {3, 5});
    EXPECT_TRUE(hasColour(40, 54, Colour::HotLetter));
    EXPECT_TRUE(hasColour(42, 54, Colour::FieldBackground));
}

TEST_F(Masks, AHelpBoxShowsItsNumbersUntilAClick) {
    user.expect("Die Punkte  7 und*** fallen zusammen!").click(1, 1);
    // Each number gets three places: 7 becomes "  7", while 1234 does not fit and turns into ***.
    // The box disappears with the click.
    help3(console, -5, {{18, 31}, 7}, {{18, 38}, 1234}, HelpMarker{{18, 57}, '!'});
    EXPECT_EQ(user.row(18), "");
    EXPECT_EQ(user.beeps(), 1);
}

TEST_F(Masks, AMessageBeepsAndWaitsInItsDialog) {
    user.expect("fallen zusammen").answer("OK");
    Pomoc_help(console, -5);
    user.finish();
    EXPECT_EQ(user.dialogs().at(0).title, "Bemerkung");
    EXPECT_EQ(user.beeps(), 1);
}

TEST_F(Masks, TheProgressWindowListsTwoSteps) {
    Listwin progress(console, "probe.msk", 3, "Pos 7");
    progress.show(1, "Eingabe lesen");
    // A step is cut to 25 characters. The 25th is the blank after "als", which trim then removes.
    progress.show(2, "ein Schritt mit mehr als 25 Zeichen");
    EXPECT_EQ(trim(user.row(8)), "Position:   Pos 7");
    EXPECT_EQ(user.text(10, 33, 13), "Eingabe lesen");
    EXPECT_EQ(trim(user.row(11)), "ein Schritt mit mehr als");
    progress.clearSecondLine();
    EXPECT_EQ(user.row(11), "");
}

TEST_F(Masks, LinesArePrintedWithoutAScreen) {
    PrintStream stream;
    Txtsch_printLines(stream, loadMask("probe.msk", 2), 0, 2);
    EXPECT_THAT(stream.lines(), testing::ElementsAre("", "..1", "1"));
}

} // namespace
} // namespace vx
