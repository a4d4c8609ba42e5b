// The command `vestrix`, which stands in for the suite's manager.
#pragma once

#include "platform/os/process.h"
#include "platform/window/pixels.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vx {

/// What the launcher needs of its surroundings.
struct LauncherHost {
    std::ostream& out;
    std::ostream& errors;
    /// Asked only when an installation is set up; 0 x 0 without a display.
    std::function<window::Size()> screenSize;
    /// Runs a program and all its successors, and returns their exit status.
    std::function<int(const os::Command&)> run = os::spawnAndWaitForChain;
};

/// Carries out a command line (UTF-8, without the launcher's name). Returns 0, 1 for a failure, 2 for wrong usage.
int runLauncher(const std::vector<std::string>& arguments, const LauncherHost& host);

} // namespace vx
