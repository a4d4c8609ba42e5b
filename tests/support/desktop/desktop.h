// Real programs in real windows: a private X server (Xvfb), driven with xdotool.
//
//     const Sandbox sandbox;
//     Desktop desktop;
//     auto program = desktop.start({"sxv1"});
//     desktop.awaitWindow({800, 600});
//     desktop.keys({"Down", "alt+z"});
//     EXPECT_EQ(program.wait(), 0);
//
// Input is never lost, so a test need not wait between its steps; it waits for results, with `awaitCondition`.
#pragma once

#include "platform/os/process.h"
#include "platform/window/pixels.h"
#include "tests/support/sandbox.h"

#include <functional>
#include <sys/types.h>

namespace vx::test {

/// A running process. It is killed at the end of its scope, and with the test's process.
class Child {
public:
    /// `command` starts with a path, or a name on the PATH.
    explicit Child(const os::Command& command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// The next line of its standard output; nothing at the end.
    std::optional<std::string> readLine();
    /// Waits for its end, and returns the exit code, or 128 + the signal.
    int wait();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// Returns once `condition` holds; throws, naming `what`, when that takes minutes.
void awaitCondition(const std::string& what, const std::function<bool()>& condition);

/// An X server that is this process's display for as long as it lives. Every failure throws.
class Desktop {
public:
    static constexpr window::Size screenSize{1600, 1200};

    Desktop();

    /// Starts one of our programs, by its plain name, in the current directory.
    Child start(os::Command command) const;
    /// Waits for a window whose canvas has that size, and gives it the keyboard. The cells below are that window's.
    void awaitWindow(window::Size canvas);
    /// Waits for a window or dialog whose title fits the regular expression, and gives it the keyboard.
    void awaitTitle(const std::string& pattern) const;

    /// Types a text in one burst; a line break is Enter.
    void type(std::string text) const;
    /// Presses keys by their X names: "Return", "Escape", "Next", "alt+z".
    void keys(const std::vector<std::string>& names) const;
    /// Clicks the left button in the middle of a cell.
    void click(int row, int column) const;
    /// Saves the screen as `name`.png in the folder that VESTRIX_SHOTS names, if any, once the programs have had time
    /// to take what they were sent. Without the variable it does nothing, and no test waits.
    void shoot(const std::string& name) const;

private:
    Child server_;
    ScopedVariable display_;
    ScopedVariable platform_{"QT_QPA_PLATFORM", "xcb"};
    // A private X server has no session bus. Without an address, the bus library forks a helper from the threaded
    // program, and under AddressSanitizer that child can deadlock in malloc, taking its parent with it.
    ScopedVariable bus_{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus"};
    std::string window_;
    window::Rect canvas_; // within the window
};

} // namespace vx::test
