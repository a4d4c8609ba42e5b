// Keys as DOS scan codes and characters, and the shortcuts of the frame menu.
#pragma once

#include <optional>

#include "framework/shell/shell_event.h"
#include "platform/window/events.h"
#include "suite/resources/resources.h"

namespace vx {

/// Nothing for a key that the masks do not know, and for a held one outside the cursor block.
std::optional<ShellEvent> translateKey(const window::KeyEvent& key);

struct Shortcut {
    window::KeyEvent key;
    MenuCommand command;
    bool worksWhenGreyed;
};

std::optional<Shortcut> findShortcut(window::KeyEvent key);

} // namespace vx
