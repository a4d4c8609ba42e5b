// The command `vestrix` and the installation that it sets up.
#include "base/records.h"
#include "companions/launcher/installation.h"
#include "companions/launcher/launcher.h"
#include "framework/batch/batch_list.h"
#include "framework/files/path_file.h"
#include "framework/positions/program.h"
#include "framework/positions/work_header.h"
#include "platform/os/ini.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Launcher : public testing::Test {
protected:
    int vestrix(const std::vector<std::string>& arguments) {
        errors.str("");
        return runLauncher(arguments, {out, errors, [this] { return screen; },
                                       [this](const os::Command& command) {
                                           started.push_back(command);
                                           return programStatus;
                                       }});
    }

    test::Sandbox sandbox;
    window::Size screen{1920, 1080};
    int programStatus = 0;
    std::vector<os::Command> started;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(Launcher, SetsUpAndStartsTheInputProgram) {
    // An unusual status shows that the launcher passes on the program's own result.
    programStatus = 3;
    EXPECT_EQ(vestrix({}), 3) << errors.str();
    EXPECT_THAT(started, ElementsAre(os::Command{"sxv1"}));
    EXPECT_EQ(projectFromDirectory(PathFile::load().Pfadx_readPathRecord(6)).value().name, "Beispiele");
    // 200 entries of 400 characters.
    EXPECT_EQ(os::fileSize("..\\W1\\D1\\PLANN"), 80000U);
    EXPECT_EQ(os::readIni("vestrix.ini", "Graphic", "Res"), "3");
    EXPECT_EQ(os::readIni("vestrix.ini", "pfade", "version"), "4.50") << "datefix reads the year form from it";
    EXPECT_EQ(trimRight(splitLines(os::readFile("bconf")).at(2)), "0 749 959 0");
}

TEST_F(Launcher, TheInstallationHoldsWhatEveryProgramOpens) {
    // Without samples the project's list of positions stays blank, which the comparison with PLANN
    // below relies on.
    setUpInstallation({.withSamples = false});
    const std::string programFolder = "C:\\VESTRIX\\P1W\\";
    const std::string project = "C:\\VESTRIX\\W1\\D1\\";
    const PathFile paths = PathFile::load();
    for (const int record : {5, 8, 10, 12})
        EXPECT_EQ(paths.Pfadx_readPathRecord(record), programFolder) << record;
    EXPECT_EQ(paths.Pfadx_readPathRecord(6), project);
    EXPECT_EQ(CurrentProjectFile::parse(os::readFile("nampr.txt")).directory, project);

    // The section programs and the profile library editor.
    EXPECT_EQ(ProgramVersion::parse(os::readFile("versv"), 439).version, "4.50m");
    EXPECT_EQ(ProgramVersion::parse(os::readFile("versv"), 356).version, "4.50b");
    EXPECT_EQ(ProgramName::parse(os::readFile("pronamew"), 439).managerName, "sxv1");
    EXPECT_EQ(ProgramName::parse(os::readFile("pronamew"), 356).title, "STAHLPROFILE");

    const std::vector<std::string> values = splitLines(os::readFile("stapcom"));
    EXPECT_EQ(values.at(3) + "/" + values.at(21), "1/0") << "the list is shown; nothing is asked of the program";
    // The batch list has its full size from the start, although no entry is in use; reading it
    // must recognise the unused ones as empty.
    EXPECT_EQ(os::fileSize("stap"), 2160U);
    EXPECT_THAT(BatchList::parse(os::readFile("stap")).entries, testing::IsEmpty());
    EXPECT_EQ(WorkHeader::parse(os::readFile("arbi")).projectDirectory, project);
    EXPECT_TRUE(os::exists("Page.dbs"));

    EXPECT_EQ(ProjectCatalogue::load('C').nameOf(project), "Beispiele");
    EXPECT_EQ(projectNameOf('C', 1), "Beispiele");
    EXPECT_EQ(os::readFile(project + "PLANN"), std::string(200 * 400, ' '));
    // The control file must allow as many positions as PLANN has entries.
    EXPECT_EQ(ControlFile::Lsteun_readSteuern(os::readFile(project + "steuern")).positionCount(), 200);
}

TEST_F(Launcher, ASecondSetUpRefreshesOnlyWhatWeShip) {
    ASSERT_EQ(vestrix({"setup"}), 0);
    const std::string masks = os::readFile("..\\HOPK.MSK");
    const std::array kept{"bconf", "qwerte_n.bib", "stapcom", "Page.dbs", "..\\W1\\D1\\PLANN", "..\\cpr00000.000"};
    // These files hold the user's own data or settings once they exist. A second set-up may create
    // them but not overwrite them, whereas the mask file is put back to the shipped text.
    for (const char* file : kept)
        os::writeFile(file, "mine");
    os::writeFile("..\\HOPK.MSK", "old");
    os::writeIni("vestripk.ini", "Bueroname", "Fuss1", "Büro");
    // Another screen size must not change the resolution that the first set-up wrote.
    screen = {640, 480};

    ASSERT_EQ(vestrix({"setup"}), 0) << errors.str();
    EXPECT_EQ(os::readFile("..\\HOPK.MSK"), masks);
    for (const char* file : kept)
        EXPECT_EQ(os::readFile(file), "mine") << file;
    EXPECT_EQ(os::readIni("vestripk.ini", "Bueroname", "Fuss1"), "Büro");
    EXPECT_EQ(os::readIni("vestrix.ini", "Graphic", "Res"), "3");
}

TEST_F(Launcher, ANewProjectIsCataloguedAndCurrent) {
    ASSERT_EQ(vestrix({"new-project", "Halle Süd"}), 0) << errors.str();
    const std::string directory = Pfadx_readPathFile().Pfadx_getPath(PathGroup::Project);
    EXPECT_EQ(directory, "C:\\VESTRIX\\W2\\D1\\");
    // The name is stored in the DOS code page, where ü is 0x81. The literal is split because the d
    // would otherwise be read as a further hexadecimal digit of the escape.
    EXPECT_EQ(ProjectCatalogue::load('C').nameOf(directory), "Halle S\x81"
                                                             "d");

    // Refused are a name already in use, a blank one, one with a path separator, one whose line
    // break would start a new line in a text file, one with a character that the DOS code page
    // lacks, and one of 37 characters. The count below shows that none of them leaves a project
    // behind.
    for (const std::string name : {"Beispiele", " ", "a\\b", "a\n$PFAD:", "€", "1234567890123456789012345678901234567"})
        EXPECT_EQ(vestrix({"new-project", name}), 1) << name;
    EXPECT_EQ(projectsOn('C').size(), 2U);
}

TEST_F(Launcher, OpenTellsTheProgramWhatToDo) {
    setUpInstallation({.withSamples = false});
    // The refused call must not start anything; the check of the started commands at the end would
    // show a second entry.
    EXPECT_EQ(vestrix({"open", "P 1"}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("\"P 1\" gibt es im aktuellen Projekt nicht"));

    // Builds a single entry of 400 characters with the name in column 346, which is all that the
    // launcher needs to find the position.
    os::writeFile("..\\W1\\D1\\PLANN", padded(padded("", 345) + "P 1", 400));
    writeBatchValues(Pfadx_readPathFile(), {.state = ProgramState::NewPosition}); // as Esc in the start mask leaves it
    EXPECT_EQ(vestrix({"open", "P 1"}), 0) << errors.str();
    // The order to open a position replaces the state left over from before, and the name goes
    // along as an argument.
    EXPECT_EQ(splitLines(os::readFile("stapcom")).at(21), "3");
    EXPECT_THAT(started, ElementsAre(os::Command{"sxv1", "P 1"}));
}

TEST_F(Launcher, WrongUsageTouchesNothing) {
    // Wrong usage has status 2, apart from the 1 of a request that is understood but refused. Too
    // many arguments count as wrong just like too few.
    const std::vector<std::string> lines[] = {
        {"start"}, {"-h"}, {"open"}, {"open", "P", "1"}, {"new-project", "a", "b"}};
    for (const auto& arguments : lines) {
        EXPECT_EQ(vestrix(arguments), 2);
        EXPECT_THAT(errors.str(), HasSubstr("vestrix --help"));
    }
    EXPECT_EQ(vestrix({"--help"}), 0);
    // Neither the wrong calls nor the help may set up an installation on the way.
    EXPECT_FALSE(isInstalled());
}

} // namespace
} // namespace vx
