// Start-up, the lock mode and the end of a program.
#include "base/records.h"
#include "framework/files/path_file.h"
#include "framework/positions/current_position.h"
#include "platform/os/ini.h"
#include "tests/support/installation/installation.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const ProgramIdentity editor{.code = "K.503", .version = "4.60x", .date = "01.02.2003"};
const ProgramIdentity computer{.code = "K.503"};

void startAndEnd(const Invocation& invocation) {
    Program program(editor, invocation);
    Chai30_exitAndChain(program, nextProgram::manager);
}

TEST(StartUp, OneProgramRecordsTheVersionThatTheOtherTakes) {
    test::Installation office;
    EXPECT_EQ(office.run(startAndEnd).successor, Successor{});
    EXPECT_EQ(os::readFile("versv").substr(438 * 15), "4.60x01.02.2003");
    EXPECT_THAT(office.user.title(), HasSubstr("QUERSCHNITTSWERTE  V4.60"));
    EXPECT_EQ(splitLines(os::readFile(office.project().directory() + "LPOSN")).at(0), "1");

    const Program program(computer, {});
    EXPECT_TRUE(program.lockMode());
    EXPECT_EQ(program.identity().version, "4.60x");
}

TEST(StartUp, AMissingFileIsNamed) {
    for (const char* file : {"rechnen", "versv", "stapcom", "pronamew", "bconf", "..\\W1\\D1\\steuern"}) {
        test::Installation office;
        ASSERT_EQ(os::removeFiles(file), 1);
        const test::ProgramRun run = office.run(startAndEnd);
        EXPECT_EQ(run.status, failureStatus);
        EXPECT_FALSE(run.successor);
        EXPECT_THAT(office.messages(), ElementsAre(HasSubstr(std::filesystem::path(os::hostPath(file)).filename())));
    }
}

TEST(StartUp, HeadingsAreCentredAndStayInTheirLines) {
    const test::Installation office;
    os::writeIni("vestripk.ini", "Bueroname", "Fuss1", std::string(80, 'f'));
    os::writeIni("vestripk.ini", "Bueroname", "Fuss2", "Büro");
    const Headings headings = Headings::read(std::string(50, 'T'), "4.50m");
    EXPECT_EQ(headings.footers[0], std::string(80, 'f'));
    EXPECT_EQ(headings.footers[1], padded("", 36) + "B\x81ro");
    EXPECT_EQ(headings.printHeader, std::string(32, 'T') + "  V4.50" + std::string(11, 'T'));

    os::writeIni("vestripk.ini", "Bueroname", "PrintVersionsBuchstabe", "JA");
    EXPECT_EQ(Headings::read("AB", "4.50m").printHeader, padded("", 15) + "AB  V4.50m");
}

TEST(StartUp, AnInputListingNumbersItsPicturesApartFromThePosition) {
    const test::Installation office;
    Program program(editor, {});
    program.position().number = 7;
    EXPECT_EQ(program.Pofnz().name, "dat0007.101");
    program.setState(ProgramState::PrintListing);
    EXPECT_EQ(program.Pofnz().name, "dat0007.102");
    EXPECT_EQ(program.position().outputCounter(), 1);
}

TEST(StartUp, ThePrintLayoutIsCopiedFromTheSettingsWithDefaultMargins) {
    PlotSettings settings;
    for (const auto& [line, text] : {std::pair{5, "1 25 80 1 24 79 "},
                                     {7, "13 "},
                                     {9, "14 "},
                                     {10, "15 "},
                                     {11, "16 "},
                                     {21, "59 60 61 62 "},
                                     {30, "7 77 69 70 71 72 73 86 "}})
        settings.Uwbcx_setLine(line, text);
    EXPECT_EQ(printLayoutOf(settings), (PrintLayout{24, 79, 14, 15, 16, 13, 59, 60, 7, 77, 73, 72, 70, 71}));

    struct Margins {
        int left;
        int right;
    };
    const std::pair<Margins, Margins> cases[] = {
        {{7, 77}, {7, 77}}, {{1, 77}, {7, 77}}, {{0, 0}, {7, 77}}, {{-5, 60}, {7, 60}},
        {{2, 60}, {2, 60}}, {{1, 7}, {7, 77}},  {{1, 8}, {7, 8}},  {{30, 20}, {30, 77}},
    };
    for (const auto& [stored, taken] : cases) {
        settings.Uwbcx_setLine(30, std::to_string(stored.left) + ' ' + std::to_string(stored.right) + " 0 ");
        const PrintLayout layout = printLayoutOf(settings);
        EXPECT_EQ(layout.leftMargin, taken.left) << stored.left << ' ' << stored.right;
        EXPECT_EQ(layout.rightMargin, taken.right) << stored.left << ' ' << stored.right;
    }
}

TEST(StartUp, TheSettingsAreThoseOfTheFolderThatThePathFileNames) {
    const test::Installation office;
    const std::string folder = "C:\\VESTRIX\\EINST\\";
    os::createDirectories(folder);
    PlotSettings settings = PlotSettings::Lbconf();
    settings.Uwbcx_setLine(30, "10 70 0 0 0 0 0 0 0 0");
    os::writeFile(folder + "bconf", settings.write());
    const std::string shipped = os::readFile("bconf");
    PathFile::patchEntry(PathGroup::Settings, folder);

    Program program(editor, {});
    EXPECT_EQ(program.paths().Pfadx_getPath(PathGroup::Settings), folder);
    EXPECT_EQ(program.print().layout().leftMargin, 10);
    EXPECT_EQ(program.print().layout().rightMargin, 70);
    program.console().plot().settings().storeGraphicWindow({12, 9, 70, 2});
    EXPECT_EQ(splitLines(os::readFile(folder + "bconf")).at(4), "12 9 70 2 25 80") << "it goes back where it came from";
    EXPECT_EQ(os::readFile("bconf"), shipped);
}

TEST(Ending, OnlyOurOwnProgramsStartAndAFailureIsReported) {
    test::Installation office;
    const test::ProgramRun run = office.run([](const Invocation&) {
        Program program(editor, {});
        Chai30_exitAndChain(program, "/bin/true x");
    });
    EXPECT_EQ(run.status, failureStatus);
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("/bin/true x")));
}

TEST(ListHead, NamesThePositionsProgramOrNoneWhereTheCallerAllowsItsFileToBeMissing) {
    test::Installation office;
    office.addPosition("P1", "input");
    Program program(editor, {});
    program.position() = office.project().Possr("P1").value();
    const auto heading = [&](WhenMissing whenMissing) {
        program.print().restart();
        Potxa(program, std::nullopt, whenMissing);
        return std::get<std::string>(program.print().records().at(4));
    };
    EXPECT_EQ(heading(WhenMissing::Blank), padded("POS.: P1   QUERSCHNITTSWERTE", 65));

    ASSERT_EQ(os::removeFiles("pronamew"), 1);
    EXPECT_EQ(heading(WhenMissing::Blank), padded("POS.: P1", 65));
    EXPECT_THROW(heading(WhenMissing::Fail), os::FileError);
}

class LockMode : public testing::Test {
protected:
    LockMode() {
        office.addPosition("P1", "input");
        office.handOver("P1");
    }

    test::ProgramRun compute() {
        return office.run([this](const Invocation& invocation) {
            Program program(computer, invocation);
            WorkHeader header = Pllir_readHeader(program);
            holderMeanwhile = holder();
            Ldatena(program);
            program.position().setKind(fileKind::list, true);
            program.project().Plwr(program.position(), program.identity().version);
            Plsir(program, header);
            Chai30_exitAndChain(program, nextProgram::viewer);
        });
    }

    std::string holder() const { return office.record(1).text(PositionRecord::holder); }

    test::Installation office;
    std::string holderMeanwhile;
};

TEST_F(LockMode, HoldsThePositionWhileItWorks) {
    EXPECT_THAT(compute().successor->command,
                ElementsAre("Lister32.exe", "/s", "sxv1", "/prj", "C:\\Beispiele", "/pos", "P1"));
    EXPECT_EQ(holderMeanwhile, "meier");
    EXPECT_EQ(holder(), "");
    EXPECT_TRUE(office.record(1).hasKind(fileKind::list));
    EXPECT_EQ(office.record(1).text(PositionRecord::creator), "meier");
}

TEST_F(LockMode, AFailureReleasesThePosition) {
    test::makeReadOnly(office.positionFile(1, fileKind::input));
    EXPECT_EQ(compute().status, failureStatus);
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("schreibgeschützt")));
    EXPECT_EQ(holder(), "");
}

TEST_F(LockMode, AnotherUsersPositionIsPassedOver) {
    office.lockAs(1, "huber");
    EXPECT_THAT(compute().successor->command, ElementsAre("BATCHER"));
    EXPECT_EQ(office.user.messages().at(0).caption, "Position gesperrt");
    EXPECT_EQ(holder(), "huber");
}

TEST_F(LockMode, AHeaderThatDisagreesWithTheListIsRefused) {
    office.addPosition("P2", "other");
    const std::string list = os::readFile(office.project().directory() + "plann");
    for (const int number : {2, 3, 201}) {
        os::writeFile("arbi", WorkHeader::of({.number = number, .name = "P1"}, office.project().directory()).write());
        EXPECT_EQ(compute().status, failureStatus) << number;
    }
    EXPECT_EQ(os::readFile(office.project().directory() + "plann"), list);
}

} // namespace
} // namespace vx
