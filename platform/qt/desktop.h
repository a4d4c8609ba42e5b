// Runs a program on the desktop, with Qt as the process's window back end.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx::window {

/// Keeps the calling thread for the widgets and runs `program`, with the command-line arguments (UTF-8, without the
/// program's name), in a second one. Returns its exit status. Without a display, message boxes go to the standard
/// error stream and dialogs take their default answer.
int runOnDesktop(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& program);

} // namespace vx::window
