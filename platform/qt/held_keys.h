// Tells a key that is held down from one that is struck again, without looking at a clock.
#pragma once

#include <QEvent>
#include <optional>

namespace vx::window {

/// A press is a repeat when that key has not come up since its last press. Qt's own flag will not do: under X it is a
/// guess from time stamps, which misses repeats on a busy machine and takes the second digit of a fast "11" for one.
class HeldKeys {
public:
    HeldKeys();

    /// Must see every event of the widget that has the keyboard. True for a press that repeats.
    bool isRepeat(const QEvent& event);

private:
    bool everyReleaseIsReal_;
    std::optional<quint32> down_; // only the key pressed last repeats
};

} // namespace vx::window
