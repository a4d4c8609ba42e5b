// What the user can do to a window, and the queue in which it waits for the program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/window/pixels.h"

namespace vx::window {

enum class Key {
    Character,
    Enter,
    Escape,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    F1,
    F11,
    F12
};

/// With Control or Alt a character is the key's plain one ("c" for Ctrl+C). AltGr is neither of the two.
struct KeyEvent {
    Key key = Key::Character;
    char32_t character = 0;
    bool control = false;
    bool alt = false;
    /// The key is being held down.
    bool repeated = false;
    bool operator==(const KeyEvent&) const = default;
};

/// `Drag` is a move with the left button, and only that one, held.
enum class MouseAction { Move, Drag, LeftDown, LeftUp, RightDown, RightUp };

/// The position is in canvas pixels; a drag may leave the canvas.
struct MouseEvent {
    MouseAction action = MouseAction::Move;
    Point position;
    bool operator==(const MouseEvent&) const = default;
};

struct MenuEvent {
    int command = 0;
    bool operator==(const MenuEvent&) const = default;
};

/// The user asked to close the window. It stays open.
struct CloseEvent {
    bool operator==(const CloseEvent&) const = default;
};

/// Comes every `tickPeriod`.
struct TickEvent {
    bool operator==(const TickEvent&) const = default;
};

/// Twice a second, so that a clock with seconds never skips one.
constexpr std::chrono::milliseconds tickPeriod{500};

using Event = std::variant<KeyEvent, MouseEvent, MenuEvent, CloseEvent, TickEvent>;

/// How long to wait at most; nothing means for ever.
using Timeout = std::optional<std::chrono::milliseconds>;

/// First in, first out, between threads. Only a run of mouse moves, and ticks, are merged; nothing else is lost.
class EventQueue {
public:
    void push(const Event& event);
    /// Nothing when the time runs out first.
    std::optional<Event> wait(Timeout timeout);

private:
    std::mutex mutex_;
    std::condition_variable filled_;
    std::deque<Event> events_;
};

} // namespace vx::window
