// The two things about the keyboard that Qt cannot ask of an X server. Elsewhere they do nothing.
#pragma once

class QWindow;

namespace vx::window {

/// X puts a made-up release before each repeat of a held key, unless asked not to. False when this is no X display.
bool stopMadeUpReleases();

/// Moves the keyboard to a window at once. Qt goes through the window manager, and keys typed meanwhile reach nobody.
void moveKeyboardTo(const QWindow& window);

} // namespace vx::window
