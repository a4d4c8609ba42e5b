// Converting the stored dates.
#include "base/text.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "tests/support/sandbox.h"
#include "tools/datefix/datefix.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

// Checks the tool that rewrites years in stored dates between two and three digits, first through
// its functions and then through its question-and-answer dialogue. This helper builds a position
// record of 400 bytes with the dates at offsets 195 and 220, and `catalogue` builds the text file
// of a project. Around the dates stand fillers that must survive, so the tests compare whole
// files. The fixture supplies the sandbox, the version entry and records in both forms.
std::string record(std::string_view created, std::string_view changed) {
    return std::string(195, 'x') + padded(created, 25) + padded(changed, 25) + std::string(155, 'y');
}

// Only the two full dates take `year`. The name that looks like a date, the word in place of a
// date, the empty entry, the mixed line ends and the missing last one must come through unchanged.
std::string catalogue(const std::string& year) {
    return "$NAME:             12/24/97\r\n$ERSTELL_DATE:     unbekannt\n$ERSTELL_DATE:\r\n$ERSTELL_DATE:     05/17/" +
           year + "\r\n$LETZTE_AENDERUNG: 12/24/" + year;
}

struct Datefix : testing::Test {
    // The sandbox member already exists when this body runs, so the relative file name lands in
    // the temporary directory.
    Datefix() { os::writeIni("vestrix.ini", "pfade", "version", "4.50"); }

    /// Gives the project in `folder` one position with old dates, and returns the name of its list.
    std::string addProject(const std::string& folder) const {
        os::createDirectories(folder + "\\D1");
        os::writeFile(folder + "\\D1\\PLANN", oldDates);
        return folder + "\\D1\\PLANN";
    }

    static std::string run(const std::string& typed) {
        std::istringstream answers(typed);
        std::ostringstream terminal;
        datefixMain(answers, terminal);
        return terminal.str();
    }

    test::Sandbox sandbox;
    // The longer year takes one blank of the padding, so both records are 400 bytes long.
    const std::string oldDates = record("05/17/98", "12/24/99");
    const std::string newDates = record("05/17/098", "12/24/099");
};

TEST_F(Datefix, ThreeCharactersOfTheVersionDecide) {
    // Compared as text, "10.0" would come before "4.50"; it has to count as the later version.
    // "4.499" is cut to "4.4" and stays below the limit instead of being rounded up.
    for (const char* version : {"4.50", "10.0", "5"})
        EXPECT_EQ(yearFormOf(version), YearForm::ThreeDigits) << version;
    for (const char* version : {"4.1", "4.499", ""})
        EXPECT_EQ(yearFormOf(version), YearForm::TwoDigits) << version;
}

TEST_F(Datefix, EachDateIsConvertedOnItsOwnAndOnlyOnce) {
    // One byte short of a record: this tail keeps its old dates in both directions.
    const std::string rest = oldDates.substr(0, 399);
    os::writeFile("PLANN", oldDates + record("05/17/98", "03/05/101") + record("05/17/98", "") + rest);
    // The second round must change nothing, so 098 may not grow again. The year 101 already has
    // three digits and is left alone from the start.
    for (int run = 0; run < 2; ++run) {
        datefixPlann("", YearForm::ThreeDigits);
        EXPECT_EQ(os::readFile("PLANN"), newDates + record("05/17/098", "03/05/101") + record("05/17/098", "") + rest);
    }
    // Going back drops the first digit, so 101 becomes 01.
    datefixPlann("", YearForm::TwoDigits);
    EXPECT_EQ(os::readFile("PLANN"), oldDates + record("05/17/98", "03/05/01") + record("05/17/98", "") + rest);
}

TEST_F(Datefix, TheCatalogueChangesInItsDatesOrNotAtAll) {
    os::writeFile("catalogue", catalogue("97"));
    {
        // With a limit of 0 bytes no file can grow, so the conversion fails; the old catalogue
        // must still be there in full.
        const test::FullDisk disk;
        EXPECT_THROW(datefixProjectFile("catalogue", YearForm::ThreeDigits), os::FileError);
    }
    EXPECT_EQ(os::readFile("catalogue"), catalogue("97"));
    for (const YearForm form : {YearForm::ThreeDigits, YearForm::ThreeDigits, YearForm::TwoDigits}) {
        datefixProjectFile("catalogue", form);
        EXPECT_EQ(os::readFile("catalogue"), catalogue(form == YearForm::ThreeDigits ? "097" : "97"));
    }
}

TEST_F(Datefix, AShareIsConvertedOnlyOnAnExplicitYes) {
    fs::create_directory(sandbox.root() / "office");
    // The link `s` in the sandbox root plays drive S:. Its relative target is resolved from the
    // folder that holds the link.
    fs::create_directory_symlink("office", sandbox.root() / "s");
    const std::string local = addProject("C:\\VESTRIX\\W1");
    const std::string shared = addProject("S:\\VESTRIX\\W2");
    os::createDirectories("C:\\VESTRIX\\W7");
    os::writeFile("C:\\VESTRIX\\cpr00000.000", catalogue("97"));

    // The question is the first thing the terminal shows.
    EXPECT_THAT(run(""), testing::StartsWith("C:\\  Sollen die Positionen transformiert werden ? [J/n] "));
    // Without any answer nothing is converted, although Enter alone counts as yes for C:.
    EXPECT_EQ(os::readFile(local), oldDates);
    // The first Enter converts drive C:, the second leaves S: as it is. W7 is listed even though
    // it has no positions.
    EXPECT_THAT(run("\n\n"), testing::EndsWith("C:\\VESTRIX\n          W1  W7  \nS:\\\n"));
    EXPECT_EQ(os::readFile(local), newDates);
    EXPECT_EQ(os::readFile("C:\\VESTRIX\\cpr00000.000"), catalogue("097"));
    EXPECT_EQ(os::readFile(shared), oldDates);
    // C: is declined this time, and the written-out "Ja" is the explicit consent that S: needs.
    run("n\nJa\n");
    EXPECT_EQ(os::readFile(shared), newDates);
}

TEST_F(Datefix, FailuresAndLinksOutOfTheDriveAreNamedAndPassedOver) {
    fs::create_directory(sandbox.root() / "elsewhere");
    // W1 looks like a project on C: but leads to a folder outside that drive, so its file must
    // stay untouched.
    fs::create_directory_symlink(sandbox.root() / "elsewhere", os::hostPath("C:\\VESTRIX\\W1"));
    const std::string outside = addProject("C:\\VESTRIX\\W1");
    test::makeReadOnly(addProject("C:\\VESTRIX\\W2"));
    const std::string sound = addProject("C:\\VESTRIX\\W3");

    // The error comes after the whole run: it names both projects, and W3, which follows them, is
    // converted all the same.
    EXPECT_THAT([] { run("j\n"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("W1\\D1\\PLANN"), HasSubstr("W2\\D1\\PLANN"))));
    EXPECT_EQ(os::readFile(outside), oldDates);
    EXPECT_EQ(os::readFile(sound), newDates);
}

} // namespace
} // namespace vx
