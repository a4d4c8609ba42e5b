// What kitbase's dialogs offer to the rest of the library.
#pragma once

namespace vx {

/// Closes the input-lists window, if it is open. It must not outlive the window system.
void closeInputListsWindow();

} // namespace vx
