// Help texts and pictures in the dialogs and on the mask.
#include "base/text.h"
#include "data/converters/help_source.h"
#include "framework/help/help.h"
#include "framework/helpfile/help_file.h"
#include "framework/shell/program_end.h"
#include "platform/os/files.h"
#include "tests/support/console/console_test.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::HasSubstr;

constexpr auto source = R"(
    help 7 row=5 column=30 width=12
    |Größe b
    |zweite Zeile
    picture 8 row=7 column=20 width=38 height=12
    rect 10,10 230,170
    text 100,90 "b"
)";

class Help : public test::ConsoleTest {
protected:
    Help() {
        useShippedData();
        for (const auto& [name, bytes] : compileHelp("probe", {{"probe.help", source}}))
            os::writeFile(name, bytes);
    }

    const window::DialogRecord& show(HelpTopic topic, HelpMode mode, std::string_view base = "probe     ") {
        user.answer("OK");
        Lmhelp(console, base, topic, mode);
        user.finish();
        return user.dialogs().back();
    }

    window::Rect pixels(CellRect cells) const { return console.geometry().Lmxypi(cells); }
};

TEST_F(Help, TheSignOfTheNumberChoosesTheWindow) {
    const auto& atFoot = show({7}, HelpMode::Help);
    EXPECT_EQ(atFoot.title, "Hilfe");
    EXPECT_EQ(atFoot.covered, pixels({22, 2, 2, 78}));

    const auto& placed = show({-7}, HelpMode::Remark);
    EXPECT_EQ(placed.title, "Bemerkung");
    EXPECT_EQ(placed.covered, pixels({5, 30, 2, 12}));
    EXPECT_THAT(placed.canvas->textRows(), testing::ElementsAre("Größe b     ", "zweite Zeile"));
}

TEST_F(Help, ADialogHoldsTextAndPictureWhole) {
    const auto& both = show({-7, 8}, HelpMode::Help);
    EXPECT_EQ(both.covered, pixels({5, 20, 14, 38}));
    EXPECT_THAT(both.canvas->textRows().at(0), testing::StartsWith("          Größe b"));
    EXPECT_THAT(both.canvas->labels(), testing::ElementsAre("b"));
    EXPECT_EQ(show({0, 8}, HelpMode::Help).covered, pixels({7, 20, 12, 38}));
}

TEST_F(Help, OnTheMaskItNeedsNoAnswer) {
    Lmhelp(console, "missing", {}, HelpMode::Help);
    Lmhelp(console, "probe", {-7, 8}, HelpMode::OnMask);
    EXPECT_EQ(user.text(6, 30, 12), "zweite Zeile");
    EXPECT_EQ(console.plot().settings().graphicWindow(), (GraphicWindow{20, 18, 57, 7}));
    EXPECT_TRUE(user.dialogs().empty());
}

TEST_F(Help, WhatIsMissingIsNamed) {
    EXPECT_THAT(show({7}, HelpMode::OnMask, "zehnzeichn").text(),
                HasSubstr("HILFEFILE \"zehnzeich.num \" NICHT VORHANDEN"));
    const auto& wrongNumber = show({-3}, HelpMode::Help);
    EXPECT_EQ(wrongNumber.covered, pixels({18, 10, 3, 44}));
    const std::string blankLine(44, ' ');
    EXPECT_THAT(wrongNumber.canvas->textRows(),
                testing::ElementsAre(blankLine, padded("HILFENR.  -3 FALSCH BZW. NICHT BESCHRIEBEN", 44), blankLine));
    EXPECT_THAT(show({1234}, HelpMode::Help).text(), HasSubstr("HILFENR. *** FALSCH"));
    EXPECT_THAT(show({7, 9}, HelpMode::Help).text(), HasSubstr("HILFENR.   7 FALSCH"));

    os::removeFiles("*.mtf");
    Lmhelp(console, "probe", {0, 8}, HelpMode::Help);
    EXPECT_EQ(user.messages().at(0).text, "probe008.mtf: Fehler beim Öffnen von Metafile!");
}

TEST_F(Help, AGraphicWithoutTheSettingsFileEndsTheProgramOnceTheInputIsOfferedForSaving) {
    Console program(shell, PlotSettings::Lbconf());
    os::removeFiles("bconf");
    int saves = 0;
    shell.hooks().save = [&] { ++saves; };
    for (const bool inputHeld : {false, true}) {
        shell.menufont_enableSaveItem(inputHeld); // F11 can save only while input is held
        if (inputHeld)
            user.answer("Ja");
        int status = 0;
        try {
            Lmhelp(program, "probe", {0, 8}, HelpMode::OnMask);
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        EXPECT_EQ(status, failureStatus);
        EXPECT_EQ(saves, inputHeld ? 1 : 0);
    }
    const window::Message ending{"BSAUS", "Initialisierungsfile BCONF kann nicht geoeffnet werden!",
                                 window::MessageIcon::Error};
    EXPECT_THAT(user.messages(), testing::ElementsAre(ending, ending));
    EXPECT_FALSE(os::exists("bconf")) << "no settings file is made up";
}

TEST(HelpIndex, IsNotTrusted) {
    const std::string text(40 * helpLineWidth, 'x');
    const auto tooLong = parseHelpText({"   1  40            70209999", text}, -1);
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->window, (CellRect{1, 3, 24, 78}));
    EXPECT_EQ(tooLong->lines, std::vector(24, std::string(78, 'x')));

    for (const char* range : {"   5   4", "   0   1", "  -2   1", "  40  41", "   a   b"})
        EXPECT_FALSE(parseHelpText({padded(range, 28), text}, 1)) << range;
    EXPECT_TRUE(parseHelpPicture("   0   0bild.mtf     1 1 9 9", 1));
    EXPECT_FALSE(parseHelpPicture("   0   0..\\bild.mtf  1 1 9 9", 1));
    EXPECT_FALSE(parseHelpPicture("   0   0bild.mtf    75 1 9 9", 1));
}

} // namespace
} // namespace vx
