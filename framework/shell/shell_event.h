// Events as the mask system sees them: DOS scan codes and characters, and the results of menu commands.
#pragma once

#include <string>

#include "platform/window/pixels.h"

namespace vx {

enum class EventKind {
    /// A character, or Enter, Esc or Backspace.
    Character = 1,
    /// Alt with a letter or a digit.
    Alt = 2,
    /// The cursor block, Tab and F1.
    Extended = 3,
    /// Text was pasted. Like the two that follow, it carries scan code 13 and character 0.
    Paste = -99,
    /// The load-transfer dialog was confirmed with a live link, or with a frozen copy.
    LiveLink = -88,
    FrozenCopy = -89,
    Clock = 20111,
    /// Carries scan code 27 and character 0.
    ProjectSwitched = 20112,
    /// F11 or its menu item.
    Save = 20113,
    Mouse = 31300
};

/// Scan codes that the mask system tests.
namespace scan {
constexpr int tab = 9;
/// With character 0: the Enter that the shell itself raises (paste, load transfer).
constexpr int confirm = 13;
/// With character 0: the Esc that the shell itself raises (close button, "Beenden", project switch).
constexpr int cancel = 27;
constexpr int f1 = 59;
constexpr int home = 71;
constexpr int up = 72;
constexpr int pageUp = 73;
constexpr int left = 75;
constexpr int right = 77;
constexpr int end = 79;
constexpr int down = 80;
constexpr int pageDown = 81;
constexpr int insert = 82;
constexpr int erase = 83;
constexpr int controlRight = 116;
} // namespace scan

/// The scan code of Alt with a letter (either case; by the US layout) or a digit; 0 for any other character.
int altScanCode(char character);

/// What a mouse event says about the buttons. The right button counts when it is released.
enum class MouseButtons { Moved = -1, None = 0, Left = 1, Right = 2 };

struct MouseState {
    window::Point position;
    MouseButtons buttons = MouseButtons::None;
    /// The left button was down before this event.
    bool dragging = false;

    bool isClick() const { return buttons == MouseButtons::Right || (buttons == MouseButtons::Left && !dragging); }
};

/// A live link follows the source position; a frozen copy keeps the value it took.
enum class BindingKind { LiveLink, FrozenCopy };

/// What the user confirmed in the load-transfer dialog.
struct TransferredValue {
    BindingKind kind = BindingKind::LiveLink;
    double value = 0;
};

struct ShellEvent {
    EventKind kind = EventKind::Clock;
    int scan = 0;
    /// In the DOS code page, 0 to 255; 0 for extended keys.
    int character = 0;
    /// The pasted text: at most 80 characters, in the DOS code page.
    std::string text{};
    /// Set for `EventKind::Mouse`.
    MouseState mouse{};
    /// Set for `EventKind::LiveLink` and `EventKind::FrozenCopy`.
    TransferredValue transfer{};

    bool isKey() const { return kind == EventKind::Character || kind == EventKind::Alt || kind == EventKind::Extended; }
};

} // namespace vx
