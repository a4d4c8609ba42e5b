// The shell's events and menu commands.
#include "framework/shell/shell.h"

#include <gmock/gmock.h>

#include "base/code_page.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "platform/window/scripted.h"
#include "suite/project/program_files.h"
#include "tests/support/sandbox.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using window::Key;
using window::KeyEvent;
using window::MouseAction;
using enum EventKind;

// The sandbox comes first, so that the files the tests write and the shell looks for lie in it.
// The program code is also the section name under which a manual of the program's own is looked
// up.
class ShellTest : public testing::Test {
protected:
    /// Kind, scan code and character of the next event.
    std::tuple<EventKind, int, int> next(std::string_view fieldText = {}) {
        // Leaves out the text and the mouse state, which the tests read from the event itself.
        // fieldText stands for the content of the field being edited, which a copy takes.
        const ShellEvent event = shell.pollWindowEvent(fieldText);
        return {event.kind, event.scan, event.character};
    }

    /// Whether the script so far gives the masks no event.
    bool nothingComes(std::string_view fieldText = {}) {
        // idle() ends the script with a pause, which reaches the caller as a Clock event. Menu
        // commands and dialogs queued before it are worked off within this same poll, so tests
        // also call this to make them happen.
        user.idle();
        return shell.pollWindowEvent(fieldText).kind == Clock;
    }

    // Only queues the command; it is carried out at the next poll.
    void choose(MenuCommand command) { user.menu(static_cast<int>(command)); }

    test::Sandbox sandbox;
    window::ScriptedBackend user;
    Shell shell{{.title = "Querschnitt  V4.50", .programCode = "K.503"}};
};

// Plain keys give a scan code of 0 and the character of the DOS code page, ä being 0x84. Alt with
// a digit counts on from the 1, and 0 follows the 9: 7 gives 126 and 0 gives 129. Z and Y have the
// scan codes of the US layout, 44 and 21.
TEST_F(ShellTest, TranslatesKeysToDosCodes) {
    const std::pair<const char*, std::tuple<EventKind, int, int>> cases[] = {
        {"ä", {Character, 0, 0x84}},  {"{Enter}", {Character, 28, 13}}, {"{Esc}", {Character, 1, 27}},
        {"{Tab}", {Extended, 9, 0}},  {"{F1}", {Extended, 59, 0}},      {"{PgDn}", {Extended, 81, 0}},
        {"{Alt+z}", {Alt, 44, 'z'}},  {"{Alt+Y}", {Alt, 21, 'Y'}},      {"{Alt+7}", {Alt, 126, '7'}},
        {"{Alt+0}", {Alt, 129, '0'}}, {"{F11}", {Save, 0, 0}}};
    for (const auto& [keys, expected] : cases) {
        user.keys(keys);
        EXPECT_EQ(next(), expected) << keys;
    }
    // Closing the window carries its 27 as the scan code, with character 0, whereas Esc has scan
    // code 1 and character 27, so a mask can tell them apart.
    user.send(window::CloseEvent{});
    EXPECT_EQ(next(), std::tuple(Character, 27, 0));
    user.keys("€{Ctrl+x}");
    EXPECT_TRUE(nothingComes());
}

// All four keys are sent as repeats. The first event to arrive is already the cursor key, with
// scan code 80, so the three before it were dropped, the F11 shortcut among them.
TEST_F(ShellTest, OnlyTheCursorBlockRepeats) {
    for (const Key key : {Key::Character, Key::Enter, Key::F11, Key::Down})
        user.send(KeyEvent{key, key == Key::Character ? U'1' : 0, false, false, true});
    EXPECT_EQ(next(), std::tuple(Extended, 80, 0));
}

TEST_F(ShellTest, GreyedItemsStopTheirShortcutsExceptTheProjectDialog) {
    std::vector<bool> switchAllowed;
    // Records the flag and returns it, so the project counts as switched just when switching is
    // allowed.
    shell.hooks().currentProject = [&](bool allowed) { return switchAllowed.emplace_back(allowed); };
    shell.hooks().loadTransfer = [] { return TransferredValue{BindingKind::FrozenCopy}; };
    for (const MenuCommand item : {MenuCommand::Save, MenuCommand::LoadTransfer, MenuCommand::CurrentProject})
        shell.menufont_enableMenuItem(false, item);
    // F12 still reaches the hook although its item is greyed, but with false, so no event follows.
    // The other two shortcuts stop at their greyed items.
    user.keys("{F11}{Ctrl+l}{F12}");
    EXPECT_TRUE(nothingComes());
    EXPECT_FALSE(user.menuItemEnabled(118));

    shell.menufont_enableMenuItem(true, MenuCommand::LoadTransfer);
    shell.setProjectSwitchLock(false);
    user.keys("{Ctrl+L}{F12}");
    EXPECT_EQ(next(), std::tuple(FrozenCopy, 13, 0));
    EXPECT_EQ(next(), std::tuple(ProjectSwitched, 27, 0));
    EXPECT_THAT(switchAllowed, ElementsAre(false, true));
}

// The event carries DOS text and the clipboard Unicode, so both directions convert. Copy and paste
// happen in one poll: the first key copies the field text, the second brings it back.
TEST_F(ShellTest, ClipboardKeepsUmlautsAndCutsLongTexts) {
    user.keys("{Ctrl+c}{Ctrl+v}");
    EXPECT_EQ(shell.pollWindowEvent(toDos("Träger")).text, toDos("Träger"));
    EXPECT_EQ(user.clipboardText(), "Träger");

    // The limits differ: a copy keeps 79 characters, a paste 80. The clipboard is therefore filled
    // directly for the second case, or the copy would have cut the text first.
    user.keys("{Ctrl+c}{Ctrl+v}");
    EXPECT_EQ(shell.pollWindowEvent(std::string(80, 'x')).text.size(), 79U);
    user.setClipboardText(fromDos(std::string(100, '\x84')));
    user.keys("{Ctrl+v}");
    EXPECT_EQ(shell.pollWindowEvent().text, std::string(80, '\x84'));
}

// The paste comes first and fails silently; only the copy leaves a message, hence a single one for
// two keys.
TEST_F(ShellTest, ALockedClipboardPastesNothingAndReportsACopy) {
    user.setClipboardText("1");
    user.lockClipboard(true);
    user.keys("{Ctrl+v}{Ctrl+c}");
    EXPECT_TRUE(nothingComes("2"));
    EXPECT_THAT(user.messages(), ElementsAre(window::Message{"CHYBA !!!", "Otvorenie Clipboardu"}));
}

// waitMouse() and readMouseState() pass over the "1" typed between press and drag, and the next
// poll must still deliver it, ahead of the later right click. The drag to row 3, column 2 reads as
// 15, 60, the middle of a cell of 10 x 24 pixels.
TEST_F(ShellTest, FollowsADragAndKeepsTheKeysTypedMeanwhile) {
    user.mouse(MouseAction::LeftDown, 1, 1).keys("1").mouse(MouseAction::Drag, 3, 2).mouse(MouseAction::LeftUp, 3, 2);
    EXPECT_TRUE(shell.pollWindowEvent().mouse.isClick());
    ASSERT_TRUE(shell.waitMouse());
    const MouseState dragged = shell.readMouseState();
    EXPECT_EQ(std::tuple(dragged.position, dragged.buttons), std::tuple(window::Point{15, 60}, MouseButtons::Left));
    EXPECT_FALSE(shell.readMouseState().isClick());
    ASSERT_TRUE(shell.waitMouse());
    EXPECT_EQ(shell.readMouseState().buttons, MouseButtons::None);

    user.rightClick(1, 1);
    EXPECT_EQ(next(), std::tuple(Character, 0, '1'));
    EXPECT_EQ(shell.pollWindowEvent().mouse.buttons, MouseButtons::None);
    EXPECT_EQ(shell.pollWindowEvent().mouse.buttons, MouseButtons::Right);
}

// Without the shipped data there is no manual, and the message names the file. With it, each entry
// opens one document. Searching for "# ", the section and a line end finds a heading of any level,
// but only with the section as the end of its line.
TEST_F(ShellTest, HelpEntriesOpenTheManualAtHeadingsThatItHas) {
    choose(MenuCommand::Manual);
    EXPECT_TRUE(nothingComes());
    EXPECT_THAT(user.messages(), ElementsAre(Field(&window::Message::text, HasSubstr("handbuch.md"))));

    sandbox.addShippedData();
    for (const MenuCommand item : {MenuCommand::UsingManual, MenuCommand::UsingHelp, MenuCommand::LoadTransferHelp})
        choose(item);
    EXPECT_TRUE(nothingComes());
    ASSERT_EQ(user.documents().size(), 3U);
    for (const window::DocumentRecord& document : user.documents())
        EXPECT_THAT(document.markdown, HasSubstr("# " + document.section + "\n"));
}

TEST(Manual, ComesFromTheHelpRootWhereThatHasOne) {
    const test::Sandbox sandbox;
    window::ScriptedBackend user;
    Shell shell({.programCode = "K.503"});
    // back() is the newest document, so the command has to have opened one by the end of the poll.
    const auto shown = [&](MenuCommand item) {
        user.menu(static_cast<int>(item)).idle();
        shell.pollWindowEvent();
        return user.documents().back().markdown;
    };
    os::writeFile("handbuch.md", "shipped");
    // The folder is named here but does not exist yet, so the shipped manual is still shown.
    os::writeIni("vestrix.ini", "pfade", "helpRoot", "C:\\HILFE");
    EXPECT_EQ(shown(MenuCommand::Manual), "shipped");

    os::createDirectories("C:\\HILFE");
    os::writeFile("C:\\HILFE\\handbuch.md", "office");
    os::writeFile("C:\\HILFE\\quer.md", "own");
    // The entry under the program code replaces the manual for this program alone, while the help
    // on help keeps coming from the handbuch.md in the same folder.
    os::writeFile("C:\\HILFE\\helpkit.ini", "[K.503]\nname=quer.md\n");
    EXPECT_EQ(shown(MenuCommand::Manual), "own");
    EXPECT_EQ(shown(MenuCommand::UsingHelp), "office");
}

TEST_F(ShellTest, SaysSoWhenThereIsNoCalculator) {
    // The search path is reduced to the sandbox, where no calculator lies, until the end of the
    // test.
    const test::ScopedVariable path("PATH", sandbox.root().string());
    choose(MenuCommand::Calculator);
    EXPECT_TRUE(nothingComes());
    EXPECT_THAT(user.messages(), ElementsAre(Field(&window::Message::text, HasSubstr("kein Taschenrechner"))));
}

// Runs the box twice. Without files it falls back on defaults, and the name in the title stays
// empty, which leaves a blank before the line break. With files, name, version and user come from
// them, but the firm, which is not set, keeps its default.
TEST_F(ShellTest, AboutBoxDescribesTheProgramAsFarAsTheFilesAllow) {
    choose(MenuCommand::About);
    user.expect("Über Vestrix PK \n").expect("4.50a").expect("NoUsername\nNoFirmenname").keys("{Esc}");
    EXPECT_TRUE(nothingComes());

    os::writeFile("pronamew", ProgramName{"SXV", toDos("Träger")}.write({}, 439));
    os::writeFile("versv", ProgramVersion{"5.01b", "01.01.2001"}.write({}, 439));
    os::writeIni("vestripk.ini", "user", "Username", "Müller");
    choose(MenuCommand::About);
    user.expect("Über Vestrix PK Träger").expect("5.01b").expect("Müller\nNoFirmenname").answer("OK");
    EXPECT_TRUE(nothingComes());
    EXPECT_THAT(user.dialogs().back().texts.at(1029), testing::MatchesRegex(".*\t[0-9]+ KB\n.*\t[0-9]+ KB Frei"));
    EXPECT_NE(user.dialogs().back().icon, loadIcon(defaultIconGroup));
    EXPECT_EQ(loadProgramIcon(1), loadIcon(defaultIconGroup).value());
}

// Each runDialog() uses up one queued answer: Ja gives 1, Nein and closing the window give 0. The
// box is centred on a desktop 1920 pixels wide.
TEST_F(ShellTest, TheSaveQuestionGivesOneOnlyForYes) {
    user.answer("Ja").answer("Nein").send(window::CloseEvent{});
    for (const int expected : {1, 0, 0})
        EXPECT_EQ(runDialog(DialogId::TemporarySave, TemporarySpeichernDlg), expected);
    EXPECT_EQ(user.dialogs().back().frame.left, 1920 / 2 - user.dialogs().back().frame.width() / 2);
}

} // namespace
} // namespace vx
