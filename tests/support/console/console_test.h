// The fixture of every test that talks to a user: a console on the scripted back end, in a throw-away installation.
//
//     struct PartInput : test::ConsoleTest { PartInput() { useShippedData("sxverte"); } };
//     TEST_F(PartInput, RefusesZero) {
//         user.keys("0{Enter}").expect("größer als 0").keys("{Enter}{Esc}");
//         inputPart(console, part);
//     }
#pragma once

#include "framework/fields/console.h"
#include "framework/shell/shell.h"
#include "platform/window/scripted.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

namespace vx::test {

/// A console with its status line drawn. For tests that need more than one, or no fixture.
struct ScriptedConsole {
    explicit ScriptedConsole(int resolutionClass = 2);

    /// Installs the built masks, help files and stroke font, and takes the help from `helpBase`.
    void useShippedData(std::string helpBase = {});
    /// Instead: help files in which text n, up to 99, reads "Text n.".
    void useNumberedHelp();

    /// A look for `user.then`: the cursor is in the field that starts at that cell.
    std::function<void()> cursorAt(int row, int column);
    /// A look for `user.then`: `text` (UTF-8) stands at that cell.
    std::function<void()> textAt(int row, int column, std::string text);

    Sandbox sandbox;
    window::ScriptedBackend user;
    Shell shell;
    Console console;
};

/// Fails a test that leaves part of its script unplayed.
struct ConsoleTest : testing::Test, ScriptedConsole {
    using ScriptedConsole::ScriptedConsole;
    void TearDown() override;
};

} // namespace vx::test
