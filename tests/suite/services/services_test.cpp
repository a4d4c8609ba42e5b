// kitbase's messages, peers, small services and stroke geometry, through its C interface.
#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "platform/os/peers.h"
#include "platform/window/scripted.h"
#include "suite/services/kitbase.h"
#include "tests/support/sandbox.h"

namespace vx {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Calls kitbase's C functions and checks the traces they leave: message boxes, posted messages,
// bytes in files or shared memory, and output arguments. Each test gets a new fixture, so its
// files, ini entries and recorded messages do not carry over to the next. The sandbox is declared
// first and therefore exists before the scripted back end and outlasts it. Many tests call a
// function before and after one condition changes, so the order of their steps matters.
class Services : public testing::Test {
protected:
    test::Sandbox sandbox;
    window::ScriptedBackend user;
};

TEST_F(Services, MessagesTakeWindowsText) {
    Error_Message_Openan("Tr\xE4ger", 6414);
    mes_if("x", -7, 1.5F);
    EXPECT_EQ(user.messages().at(0).text, " Fehler beim Öffnen von  Träger  - ERROR=6414");
    EXPECT_EQ(user.messages().at(1).text, "x           INT -7           FLOAT 1.500000");
}

TEST_F(Services, AProgramThatIsNotOursIsNotStarted) {
    EXPECT_EQ(Run_Pif_Rechenkern("missing.exe"), 1);
    // Results up to 31 mean failure, as with WinExec. Being an existing path does not help a
    // foreign program.
    EXPECT_LE(Run_Next_Program("/bin/true"), 31);
    EXPECT_LE(Run_Next_Windows_Program(""), 31);
}

TEST_F(Services, TheManagerIsLeftAloneDuringALoadTransfer) {
    EXPECT_EQ(Aktualisieren_VestrixPKManager(), 0);
    auto manager = os::Mailbox::open("PKManWClass");
    EXPECT_NE(Aktualisieren_VestrixPKManager(), 0);
    // Receiving also empties the mailbox, so the empty result further down proves that the second
    // call posted nothing.
    EXPECT_EQ(manager->receive(), 1909);

    // The call looks for this named event. The variable must stay in scope, because it keeps the
    // event in existence while the manager is called again.
    const auto transfer = os::NamedEvent::create("Kaltenbrun Ostmarken LoadTransferData");
    EXPECT_NE(Aktualisieren_VestrixPKManager(), 0);
    EXPECT_EQ(manager->receive(), std::nullopt);
}

TEST_F(Services, OnlyAViewerWithItsAreaTakesAList) {
    auto viewer = os::Mailbox::open("ListerWClass");
    EXPECT_EQ(Run_MDI_Window("druck.lst"), 0);
    const auto area = os::SharedArea::create("dllmemfilemap", 4096);
    ASSERT_TRUE(area);
    // The name goes to offset 3750 of 4096 bytes, which leaves 346. A name of 346 characters has
    // no room for its terminating zero and is refused; 345 would be the longest to fit.
    EXPECT_EQ(Run_MDI_Window(std::string(346, 'x').c_str()), 0);
    EXPECT_EQ(Run_MDI_Window("druck.lst"), 1);
    EXPECT_EQ(area->read(3750, 10), "druck.lst\0"s);
    EXPECT_EQ(viewer->receive(), os::Mailbox::raiseMessage);
    EXPECT_EQ(viewer->receive(), 1159);
}

TEST_F(Services, PageSettingsTouchOnlyTheirBits) {
    std::int32_t flag = 7;
    std::int32_t value = -2;
    RW_Page_dbs(1, &flag, &value);
    // With no settings and no file yet, reading leaves both variables as they were.
    EXPECT_EQ(std::pair(flag, value), std::pair(7, -2));

    os::writeIni("vestripk.ini", "pfade", "Seiteneinstellungen", "Daten C:");
    os::writeIni("vestripk.ini", "pfade", "data", "\\VESTRIX");
    os::writeFile("C:\\VESTRIX\\Page.dbs", "0123456789\0\0\0\0end"s);
    // A first argument of 0 writes and 1 reads. The flag lands in the 16-bit word at offset 10 and
    // the value in the one at offset 12, low byte first.
    RW_Page_dbs(0, &flag, &value);
    // The literal is split before "end" because the e would otherwise be read as another digit of
    // the hex escape.
    EXPECT_EQ(os::readFile("C:\\VESTRIX\\Page.dbs"), "0123456789\x0C\0\xFE\xFF"s + "end");
    value = 0;
    RW_Page_dbs(1, &flag, &value);
    // Only on or off survives for the flag, so the 7 comes back as 1. The value FFFE is widened
    // with its sign to -2.
    EXPECT_EQ(std::pair(flag, value), std::pair(1, -2));

    os::writeIni("vestripk.ini", "pfade", "Seiteneinstellungen", "Programm");
    os::writeIni("vestripk.ini", "pfade", "ManagerPfade", "C:\\VESTRIX\\P1W\\");
    os::writeFile("Page.dbs", "0123456789\xFF\xFF\0\0"s);
    flag = 0;
    RW_Page_dbs(0, &flag, &value);
    // A flag of 0 clears bits 2 and 3 only: FF without 0C is F3, and the other bits of the word
    // stay set.
    EXPECT_EQ(os::readFile("Page.dbs"), "0123456789\xF3\xFF\xFE\xFF");
}

TEST_F(Services, WriteProtectionIsReportedUnlessAskedSilently) {
    os::writeFile("plann", "list");
    // The trailing 1 is not part of the file name: it asks for the answer without a message box.
    // The file looked at is "plann".
    EXPECT_EQ(Is_Projekt_Schreibgeschuzt("plann1"), 0);
    EXPECT_EQ(os::readFile("plann"), "list");
    std::filesystem::permissions(os::hostPath("plann"), std::filesystem::perms::owner_read);
    EXPECT_EQ(Is_Projekt_Schreibgeschuzt("plann1"), 1);
    EXPECT_TRUE(user.messages().empty());
    EXPECT_EQ(Is_Projekt_Schreibgeschuzt("plann"), 1);
    EXPECT_EQ(user.messages().size(), 1U);
}

TEST_F(Services, CopyReportsThroughItsErrorWord) {
    // The start value is neither result, so both the 1 and the 0 must have been written by the
    // call.
    std::int16_t error = -1;
    os::writeFile("target", "old");
    copyf("source", "target", &error);
    EXPECT_EQ(error, 1);
    os::writeFile("source", "new");
    copyf("source", "target", &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(os::readFile("target"), "new");
}

TEST_F(Services, WidensThroughSevenDigitsAndLooksVersionsUp) {
    // A plain cast of 0.1F would give 0.10000000149. Going through seven significant digits gives
    // 0.1, and turns 123456792, the nearest float to 123456789, into 123456800.
    EXPECT_EQ(_dble(0.1F), 0.1);
    EXPECT_EQ(_dble(123456789.0F), 123456800.0);
    char version[6];
    char title[31];
    std::int32_t length = 0;
    // The result is the length of "Profilbibliothek", 16. Text after K.420 does not disturb the
    // lookup, while the shorter K.42 finds only the dummy entry.
    EXPECT_EQ(get_versionsnummer("K.420xyz", version, title, &length), 16);
    EXPECT_EQ(version + "|"s + title, " 3.00|Profilbibliothek");
    get_versionsnummer("K.42", version, title, &length);
    EXPECT_EQ(version + "|"s + title, " 0.00|Dummy");
}

TEST_F(Services, GeometryFallsBackForAnUnknownClass) {
    std::array<std::int16_t, 4> out{};
    const auto stroke = [&](KitStroke* function, std::int32_t resolutionClass) {
        const std::int16_t x = 100;
        const std::int16_t y = 57;
        function(&out[0], &out[1], &out[2], &out[3], &resolutionClass, &x, &y);
        return out;
    };
    EXPECT_THAT(stroke(N179_1, 1), ElementsAre(104, 57, 104, 75));
    EXPECT_THAT(stroke(N201_1, 3), ElementsAre(105, 70, 105, 88));
    EXPECT_THAT(stroke(N196_1, 7), ElementsAre(100, 64, 107, 64));

    const std::int32_t unknown = 7;
    TAB_N4(&out[0], &out[1], &out[2], &out[3], &unknown);
    EXPECT_THAT(out, ElementsAre(4, 8, -4, 8));
    float untouched = 9;
    // All six outputs share one variable, so a write through any of them would replace the 9.
    MT_INI(&untouched, &untouched, &untouched, &untouched, &untouched, &untouched, &unknown);
    EXPECT_EQ(untouched, 9);
}

} // namespace
} // namespace vx
