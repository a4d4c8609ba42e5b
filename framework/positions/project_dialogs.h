// The dialogs "Aktuelles Projekt" and "Projekt wechseln" of the frame menu.
#pragma once

#include <string_view>

namespace vx {

/// Shows the project in `directory` and, if that is allowed, lets the user choose another. Returns true when that
/// has been recorded in the path file and `NAMPR.TXT`.
bool currentProjectProc(std::string_view directory, bool switchAllowed);

} // namespace vx
