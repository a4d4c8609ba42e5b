// Real programs in real windows: a private X server (Xvfb), driven with xdotool.
#include "tests/support/desktop/desktop.h"

#include "base/format.h"
#include "framework/shell/display.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vx::test {
namespace {

using namespace std::chrono_literals;

// Only a failure waits this long, however loaded the machine is.
constexpr auto patience = 120s;
constexpr auto pollPeriod = 20ms;
// Shell convention: a process ended by signal n reports 128 + n, and 127 means the command could
// not be executed.
constexpr int signalExitBase = 128;

void run(const os::Command& command) {
    if (Child(command).wait() != 0)
        throw Error("failed: " + os::joinCommandLine(command));
}

/// The height of an X window, if it is as wide as `width`.
std::optional<int> heightOf(const std::string& window, int width) {
    Child geometry({"xdotool", "getwindowgeometry", "--shell", window});
    bool wideEnough = false;
    // The width must equal the wanted one exactly, and its line has to come before the height
    // line. With another width, or no output at all, the loop runs to the end and nothing is
    // returned.
    while (const auto line = geometry.readLine()) {
        wideEnough = wideEnough || *line == "WIDTH=" + std::to_string(width);
        if (const std::string_view key = "HEIGHT="; wideEnough && line->starts_with(key))
            return parseInteger(line->substr(key.size()));
    }
    return std::nullopt;
}

} // namespace

Child::Child(const os::Command& command) {
    // The argument array is built before the fork, because a child forked from a threaded process
    // must not allocate memory before it calls exec. The pointers refer to the strings in the
    // command.
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of every other program started meanwhile. A stray copy of
    // the writing end would keep readLine from ever seeing the end of the output.
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (id_ = fork()) < 0)
        throw Error("cannot start " + command.front());
    if (id_ == 0) {
        // The setting survives execvp. Linux sends the signal when the thread that forked ends, so
        // a child should be started from a thread that lasts as long as it is needed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The duplicate does not inherit close-on-exec, so standard output stays open in the new
        // program.
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp failed. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(signalExitBase - 1);
    }
    // The parent must give up its own writing end, or reading would block after the child has
    // ended.
    close(ends[1]);
    output_ = ends[0];
}

Child::~Child() {
    // After wait() the id is 0, so a process that has since been given the same number is not hit.
    if (id_ > 0) {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }
    close(output_);
}

std::optional<std::string> Child::readLine() {
    pollfd watched{output_, POLLIN, 0};
    for (std::string line;;) {
        char character = 0;
        // The time limit applies to each character, not to the whole line.
        if (poll(&watched, 1, std::chrono::milliseconds(patience).count()) == 0)
            throw Error("waited in vain for a line of output");
        // Reading single bytes leaves everything after the line break in the pipe for the next
        // call. Text that ends without a line break is dropped.
        if (read(output_, &character, 1) != 1)
            return std::nullopt;
        if (character == '\n')
            return line;
        line += character;
    }
}

int Child::wait() {
    int status = 0;
    // Clearing the id tells the destructor that the process has been collected; call this only
    // once. A child ended by SIGTERM, signal 15, gives 143.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : signalExitBase + WTERMSIG(status);
}

void awaitCondition(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("waited in vain for " + what);
        std::this_thread::sleep_for(pollPeriod);
    }
}

// The server picks a free display, and names it when it is ready. Its keys do not repeat ("-r"): on a busy machine
// xdotool may be slow to let one go.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(screenSize.width) + "x" + std::to_string(screenSize.height) + "x24", "-nolisten", "tcp",
               "-noreset", "-r"}),
      display_("DISPLAY", ":" + server_.readLine().value()) {}

Child Desktop::start(os::Command command) const {
    command.front() = os::programDirectory() / "../bin" / command.front();
    return Child(command);
}

void Desktop::awaitWindow(window::Size canvas) {
    awaitCondition("a window", [&] {
        Child search({"xdotool", "search", "--onlyvisible", "--name", "."});
        while (const auto found = search.readLine()) {
            // The window may be higher than the canvas, but not wider. For an 800 x 600 canvas in
            // a window 625 high, the canvas starts at y = 25.
            if (const auto height = heightOf(*found, canvas.width); height && *height >= canvas.height) {
                window_ = *found;
                canvas_ = window::Rect::at({0, *height - canvas.height}, canvas); // below the menu bar
                return true;
            }
        }
        return false;
    });
    run({"xdotool", "windowfocus", "--sync", window_});
}

void Desktop::awaitTitle(const std::string& pattern) const {
    std::optional<std::string> found;
    awaitCondition("a window " + pattern, [&] {
        // Only the first match is read; the search process is then ended with the temporary. The
        // window that click uses stays the one from awaitWindow.
        found = Child({"xdotool", "search", "--onlyvisible", "--name", pattern}).readLine();
        return found.has_value();
    });
    run({"xdotool", "windowfocus", "--sync", *found});
}

void Desktop::type(std::string text) const {
    std::ranges::replace(text, '\n', '\r'); // xdotool's Return
    // The double dash ends the options, so a text that starts with a minus sign is typed and not
    // parsed.
    run({"xdotool", "type", "--delay", "0", "--", text});
}

void Desktop::keys(const std::vector<std::string>& names) const {
    os::Command command{"xdotool", "key"};
    command.insert(command.end(), names.begin(), names.end());
    run(command);
}

void Desktop::click(int row, int column) const {
    // Cells count from 1. With 80 columns on 800 pixels, column 1 gives x = 5 and column 80 gives
    // 795. Multiplying before dividing keeps the integer result exact to the pixel. awaitWindow
    // must have run first, as it sets the window and the canvas.
    const int x = canvas_.left + (2 * column - 1) * canvas_.width() / (2 * screenColumns);
    const int y = canvas_.top + (2 * row - 1) * canvas_.height() / (2 * screenRows);
    run({"xdotool", "mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
}

void Desktop::shoot(const std::string& name) const {
    const char* folder = std::getenv("VESTRIX_SHOTS");
    if (folder == nullptr)
        return;
    constexpr auto settling = 2s; // for a person's eyes only: no result depends on it
    std::this_thread::sleep_for(settling);
    run({"import", "-window", "root", std::string(folder) + "/" + name + ".png"});
}

} // namespace vx::test
