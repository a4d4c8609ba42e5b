// A console on the scripted back end, in a throw-away installation.
#include "tests/support/console/console_test.h"

#include "base/code_page.h"
#include "framework/helpfile/help_file.h"
#include "framework/screen/status_line.h"
#include "platform/os/files.h"

namespace vx::test {

// Builds a console on a scripted user and supplies the help data and screen checks its tests need.
// Members are constructed in the order they are declared, so the sandbox and the back end are in
// place before the shell and the console that runs on it.
ScriptedConsole::ScriptedConsole(int resolutionClass) : shell({}, standardDisplay(resolutionClass)), console(shell) {
    Eas_statusLine(console);
}

void ScriptedConsole::useShippedData(std::string helpBase) {
    sandbox.addShippedData();
    console.setHelpBase(std::move(helpBase));
}

void ScriptedConsole::useNumberedHelp() {
    std::map<int, HelpEntry> entries;
    for (int number = 1; number <= 99; ++number)
        entries[number] = {.window = {20, 10, 3, 60}, .lines = {"Text " + std::to_string(number) + ".", "", ""}};
    const HelpFiles files = writeHelpFiles(entries);
    // The base must be set before the files are written, since both file names are derived from
    // it.
    console.setHelpBase("numbered");
    os::writeFile(helpIndexName(console.helpBase()), files.index);
    os::writeFile(helpTextName(console.helpBase()), files.text);
}

std::function<void()> ScriptedConsole::cursorAt(int row, int column) {
    // The check runs later, from the script, so row and column are captured by value. The console
    // itself is captured by pointer and must still exist then.
    return [=, this] {
        const Cell cursor = console.maskState().targetCell;
        EXPECT_EQ(std::pair(cursor.row, cursor.column), std::pair(row, column)) << user.screen();
    };
}

std::function<void()> ScriptedConsole::textAt(int row, int column, std::string text) {
    // In the DOS code page a character is one byte and fills one cell: "größer" has 8 bytes in
    // UTF-8 but covers 6 cells.
    return
        [=, this] { EXPECT_EQ(user.text(row, column, static_cast<int>(toDos(text).size())), text) << user.screen(); };
}

void ConsoleTest::TearDown() {
    // After a failure, unplayed steps are only a consequence and would hide the real cause.
    if (!HasFailure())
        user.finish();
}

} // namespace vx::test
