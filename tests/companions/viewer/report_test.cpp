// From the viewer's command line to the report.
#include "companions/viewer/pages/report.h"

#include "base/code_page.h"
#include "framework/files/path_file.h"
#include "framework/positions/successor.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "tests/support/viewer/sample_list.h"

#include <gmock/gmock.h>

namespace vx::viewer {
namespace {

using test::ListSandbox;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The sandbox holds the project "Halle Süd" in W1, where P1 has list 1 and "T 2/a" list 3. The
// project path is converted because the code under test works with DOS text, while these sources
// do not.
class Lists : public testing::Test {
protected:
    ListSandbox sandbox;
    const std::string project = toDos("C:\\Halle Süd");
};

// The value "/p" must end up as the position and not be read as an option of its own, which is why
// printAtOnce has to stay false.
TEST(Request, TakesWhateverFollowsAnOptionAsItsValue) {
    const Request request = parseRequest({"/S", "sxv1", "/prj", "C:\\Süd", "/pos", "/p"});
    EXPECT_FALSE(request.printAtOnce);
    EXPECT_EQ(request.successor, "sxv1");
    EXPECT_EQ(request.project, toDos("C:\\Süd"));
    EXPECT_EQ(request.position, "/p");
    // No arguments, an option without its value and an unknown option all end in the error that
    // shows the usage.
    for (const auto& wrong : std::vector<std::vector<std::string>>{{}, {"/prj", "C:\\a", "/pos"}, {"-x"}})
        EXPECT_THAT([&] { parseRequest(wrong); }, ThrowsMessage<Error>(HasSubstr("Aufruf")));
}

TEST_F(Lists, AreFoundByNameFromAnyDirectory) {
    // Starting in the root directory shows that the lookup does not depend on where the viewer was
    // called, once enterProgramFolder has run.
    std::filesystem::current_path("/");
    enterProgramFolder();
    const ListLocation location = locateList(project, "T 2/a");
    EXPECT_EQ(location.directory + location.fileName, "C:\\VESTRIX\\W1\\D1\\dat0003.003");
    // The slash of the position's name cannot stand in a file name and becomes an underscore; the
    // 3 is the list's number.
    EXPECT_EQ(location.pdfName, "T 2_a-3.pdf");
    EXPECT_EQ(locateHandedOverList(project + "\\P1").fileName, "dat0001.003");
    EXPECT_THAT([&] { locateList("C:\\Turm", "P1"); }, ThrowsMessage<Error>(HasSubstr("Turm")));
    EXPECT_THAT([&] { locateList(project, "P9"); }, ThrowsMessage<Error>(HasSubstr("P9")));
    // Locating a list does not need its file. Only loading does, and here none has been written.
    EXPECT_THAT([&] { loadReport(location); }, ThrowsMessage<Error>(HasSubstr("noch keine Liste")));
}

// Both W1 and W12 are now called "Halle Süd", so the name alone cannot decide; recordProject makes
// W12 the current one.
TEST_F(Lists, OfTwoProjectsWithOneNameTheCurrentOneIsMeant) {
    ListSandbox::addProject(12, "Halle Süd");
    ListSandbox::addProject(3, "Los 1\\2");
    recordProject(projectDirectoryOf('C', 12));
    EXPECT_EQ(locateList(project, "P1").directory, "C:\\VESTRIX\\W12\\D1\\");
    // The project's name itself contains a backslash, so the position is what follows the last
    // one: "Los 1\2" and "P1".
    EXPECT_EQ(locateHandedOverList("C:\\Los 1\\2\\P1").directory, "C:\\VESTRIX\\W3\\D1\\");
}

TEST_F(Lists, AProjectMissingFromTheCatalogueIsNotTakenForTheLastOneThere) {
    ProjectCatalogue catalogue; // the current project, W1, has lost its entry
    catalogue.add(12, "Turm", {});
    os::writeFile(cataloguePath('C'), catalogue.write());
    ListSandbox::addProject(12, "Turm");

    // With no entry for W1 the name between the two backslashes stays empty. Such a path has to
    // lead back to the current project's directory, both as one handed-over text and as separate
    // project and position.
    const std::string text = Chai30_readProjectText(ProjectCatalogue::load('C'), ListSandbox::directory);
    EXPECT_EQ(text, "C:\\\\");
    EXPECT_EQ(locateHandedOverList(text + "P1").directory, ListSandbox::directory);
    EXPECT_EQ(locateList(text.substr(0, text.size() - 1), "P1").directory, ListSandbox::directory);
    // The name of the catalogue's last project would show the list of its P1 in place of this one.
    EXPECT_EQ(locateHandedOverList("C:\\Turm\\P1").directory, projectDirectoryOf('C', 12));
}

TEST_F(Lists, APositionsFrameComesFromTheProjectAndThePageSettings) {
    ListSandbox::writeList(1);
    os::writeIni("vestripk.ini", "Bueroname", "Fuss2", "Büro Muster");
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. The last two bytes, 0x11 and 0x00, are 17 with the low byte first.
    os::writeFile("Page.dbs", std::string(10, '\0') + std::string("\x0C\0\x11\0", 4));
    const PageFrame frame = loadReport(locateList(project, "P1")).frame;
    EXPECT_EQ(frame.project, "Projekt: Halle Süd");
    EXPECT_EQ(frame.position, "Pos. P1 · Unterzug über dem Erdgeschoss");
    EXPECT_EQ(frame.program, "Vestrix PK · QUERSCHNITTSWERTE  V4.50");
    EXPECT_EQ(frame.office[1], "Büro Muster");
    EXPECT_EQ(frame.firstPageNumber, 17);

    // A stored zero means that no first page number is set, not that counting starts at 0.
    os::writeFile("Page.dbs", std::string(14, '\0'));
    EXPECT_EQ(loadReport(locateList(project, "P1")).frame.firstPageNumber, std::nullopt);
}

TEST_F(Lists, TheLibrarysListBringsItsOwnFrame) {
    using enum PrintCommand;
    // The later page number 0 must not replace the 5, and the blanks that pad the title are to be
    // trimmed. The list is then asked for in lower case although it was written in upper case.
    os::writeFile("DRUCK.LST", writePrintList({ControlRecord{PageNumbering, 1}, ControlRecord{PageNumber, 5},
                                               ControlRecord{ProgramTitle, 0, "PROFILBIBLIOTHEK   "}, "IPE 80",
                                               ControlRecord{PageNumber, 0}}));
    const Report report = loadReport(locateList("c:\\vestrix", "druck.lst"));
    EXPECT_EQ(report.title(), "PROFILBIBLIOTHEK");
    EXPECT_EQ(report.frame.firstPageNumber, 5);
}

TEST_F(Lists, APictureThatIsMissingDamagedOrElsewhereLeavesANote) {
    const std::string directory = ListSandbox::directory;
    // This picture exists and is intact, so its note can only come from the path in its name.
    os::writeFile(directory + "..\\outside", "head\n0 0\n 6\n9 9\n");
    // The last record breaks off before its coordinates. What was read up to there is still drawn,
    // with the note below it, so three pictures give four items.
    os::writeFile(directory + "cut", "head\n0 0\n 6\n9 9\n 6\n");
    PrintStream print;
    for (const char* name : {"gone", "..\\outside", "cut"})
        print.placePicture(name, 12);
    print.save(directory + "dat0001.003");

    const Page page = loadReport(locateList(project, "P1")).pages.at(0);
    ASSERT_EQ(page.size(), 4U);
    EXPECT_THAT(page[0].text, HasSubstr("gone fehlt"));
    EXPECT_THAT(page[1].text, HasSubstr("Dateinamen"));
    EXPECT_TRUE(page[2].figure);
    EXPECT_THAT(fromDos(page[3].text), HasSubstr("beschädigt"));
}

} // namespace
} // namespace vx::viewer
