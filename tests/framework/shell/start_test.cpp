// Setting the window up, the single-instance guard, and how a program ends.
#include <gmock/gmock.h>

#include "base/records.h"
#include "base/text.h"
#include "framework/shell/shell.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "platform/os/peers.h"
#include "platform/window/scripted.h"
#include "suite/services/peer_names.h"
#include "tests/support/sandbox.h"

namespace vx {
namespace {

using testing::ElementsAre;
using window::Size;

// Each test has a sandbox of its own and a scripted backend instead of a real window. Settings go
// in through vestrix.ini, and the next start or readDisplay() picks them up. The backend is
// declared after the sandbox and is therefore destroyed before it.
class Start : public testing::Test {
protected:
    static void set(std::string_view key, int value) {
        os::writeIni("vestrix.ini", "Graphic", key, std::to_string(value));
    }
    // The lock this probe takes is a temporary that dies with the return statement, so asking does
    // not keep the guard.
    static bool guardIsFree() { return os::InstanceLock::tryAcquire(instanceLockName).has_value(); }

    test::Sandbox sandbox;
    window::ScriptedBackend user;
};

TEST_F(Start, LowersTheClassOnlyOnAScreenKnownToBeTooLow) {
    sandbox.addShippedData();
    const auto plotSettings = [] {
        std::vector<std::string> lines = splitLines(os::readFile("bconf"));
        for (std::string& line : lines)
            line = trimRight(line);
        return lines;
    };
    // Read before the first start, so that the comparison at the end also catches a change to a
    // line that should stay as shipped.
    std::vector<std::string> settings = plotSettings();
    // Screen height, stored class, class in use: 600 takes 2 down to 1 and 768 takes 4 down to 2,
    // while 900 and 1024 leave theirs alone.
    for (const auto& [screenHeight, stored, expected] :
         {std::tuple(900, 4, 4), {1024, 3, 3}, {1024, 0, 0}, {600, 2, 1}, {768, 4, 2}}) {
        set("Res", stored);
        user.setScreenSize({1600, screenHeight});
        EXPECT_EQ(iniqwwin_init({})->display().resolutionClass, expected) << screenHeight;
    }
    EXPECT_EQ(user.canvas().size(), (Size{800, 600}));
    for (const auto& [key, value] : {std::pair("xpixels", "800"), {"x", "800"}, {"ypixels", "600"}, {"y", "600"}})
        EXPECT_EQ(os::readIni("vestrix.ini", "Graphic", key), value);
    // The last round ended with a canvas of 800 by 600, and the third line holds each size less
    // one: 599 and 799.
    settings[2] = "0 599 799 0";
    settings[3] = "   1.000";
    EXPECT_EQ(plotSettings(), settings);
}

TEST_F(Start, CentresTheGridAndReplacesUnusableSizes) {
    for (const auto& [key, value] : {std::pair("Res", 1), {"xpixels", 700}, {"ypixels", 485}, {"x", 640}, {"y", 475}})
        set(key, value);
    // The origin is half of what the grid leaves over: (700 - 640) / 2 = 30 and (485 - 475) / 2 =
    // 5.
    EXPECT_EQ(readDisplay().textGrid().origin, (window::Point{30, 5}));
    set("xpixels", 999999);
    set("y", 0);
    // The stored height of 485 goes too, although it was usable above: the area falls back as a
    // whole.
    EXPECT_EQ(readDisplay().area, (Size{640, 475}));
    EXPECT_EQ(readDisplay().textGrid().cell, (Size{8, 19}));
}

TEST_F(Start, TakesTheFontOfItsClass) {
    os::writeIni("vestrix.ini", "SVGAFont", "Font_32", "t'Noto Mono'h18w10b");
    os::writeIni("vestrix.ini", "XRESFont", "Font_32", "t'Liberation Mono'");
    // Class 2 reads the SVGAFont section and class 3 the XRESFont section. Class 1 gets a default
    // font although both entries exist.
    for (const auto& [stored, font] :
         {std::pair<int, window::Font>(1, {}), {2, {"Noto Mono", true}}, {3, {"Liberation Mono", false}}}) {
        set("Res", stored);
        EXPECT_EQ(readDisplay().font, font) << stored;
    }
}

TEST_F(Start, TheFirstProgramHoldsTheGuardUntilEndmsk) {
    os::writeFile("arbi.bak", "old");
    const auto shell = iniqwwin_init({.title = "Querschnitt  V4.50 "});
    EXPECT_EQ(user.title(), "Kaltenbrun Vestrix PK - [Querschnitt  V4.50]");
    EXPECT_FALSE(os::exists("arbi.bak"));
    EXPECT_FALSE(guardIsFree());
    // The shell is still in scope here, so it is this call and not the destructor that frees the
    // guard.
    shell->Endmsk();
    EXPECT_TRUE(guardIsFree());
}

TEST_F(Start, ASecondProgramIsRefusedAndRestoresTheWorkHeader) {
    // The test plays the first program. Guard, mailbox and event must exist before the refused
    // start can run into them.
    const auto first = os::InstanceLock::tryAcquire(instanceLockName);
    auto manager = os::Mailbox::open(managerPeer);
    auto loadTransfer = os::NamedEvent::create(loadTransferEvent);
    os::writeFile("arbi", "new");
    os::writeFile("arbi.bak", "old");
    const auto program = [] {
        iniqwwin_init({});
        ADD_FAILURE() << "not refused";
    };
    EXPECT_EQ(runProgram(program), 0);
    EXPECT_THAT(user.messages(), ElementsAre(window::Message{"STOP", "Andere Vestrix PK Applikation läuft!",
                                                             window::MessageIcon::Error}));
    EXPECT_FALSE(os::exists("arbi.bak"));
    EXPECT_TRUE(loadTransfer->isSignalled());
    EXPECT_EQ(manager->receive(), os::Mailbox::raiseMessage);
    EXPECT_EQ(runProgram(program), 0); // a third one, without a backup
    EXPECT_EQ(os::readFile("arbi"), "old");
}

TEST_F(Start, ABatchPrintRunShowsTheInputListsWindowInstead) {
    {
        const Shell shell({.programCode = "K.503", .batchPrintPosition = "12345678901234567890"});
        EXPECT_FALSE(user.windowVisible());
        // The position of 20 characters is cut to 16.
        EXPECT_EQ(user.dialogs().at(0).texts.at(1033), "1234567890123456");
        EXPECT_TRUE(user.dialogs().at(0).open);
    }
    EXPECT_FALSE(user.dialogs().at(0).open);
    const Shell series({.programCode = "K.413", .batchPrintPosition = "1"});
    EXPECT_TRUE(user.windowVisible());
    // Still the one dialog of the first shell: K.413 opens its window in spite of the batch
    // position.
    EXPECT_EQ(user.dialogs().size(), 1U);
}

TEST_F(Start, FailuresAreShownAndGiveAFailureStatus) {
    EXPECT_EQ(runProgram([] { endProgram(3); }), 3);
    EXPECT_EQ(runProgram([] { throw Error("Kein Projekt"); }), 1);
    EXPECT_EQ(runProgram([] {
                  const auto shell = iniqwwin_init({});
                  os::readFile("versv");
              }),
              1);
    // Two messages for three runs, since endProgram(3) ends without one. The assertion stops the
    // test before a missing message is indexed.
    ASSERT_EQ(user.messages().size(), 2U);
    EXPECT_EQ(user.messages()[0].text, "Kein Projekt");
    EXPECT_EQ(user.messages()[1].text, " Fehler beim Öffnen von  versv  - ERROR=0");
    EXPECT_TRUE(guardIsFree());
}

} // namespace
} // namespace vx
