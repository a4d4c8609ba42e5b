// The manual, as the help entries of the menu show it.
#pragma once

#include <string_view>

#include "platform/window/window.h"

namespace vx {

/// Shows the suite's manual at the heading `section`. A copy in the folder that [pfade] helpRoot of vestrix.ini names
/// goes before the one in the program folder.
void showManual(window::Window& window, std::string_view section);

/// Shows the document that helpkit.ini in that folder names for the program, or else the suite's manual.
void showProgramManual(window::Window& window, std::string_view programCode);

} // namespace vx
