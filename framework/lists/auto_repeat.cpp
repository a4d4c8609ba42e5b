// Repeating a step for as long as the mouse button is held on a scroll arrow.
#include "framework/lists/auto_repeat.h"

#include "framework/screen/status_line.h"
#include "framework/shell/shell.h"

namespace vx {
namespace {

constexpr std::chrono::milliseconds repeatPeriod{80};
// Long enough for a plain click to be over. Several short waits, because a clock tick cuts one short.
constexpr int waitsBeforeRepeat = 5;

bool staysHeld(Screen& screen, int waits) {
    while (waits > 0) {
        Lmtime(screen);
        if (!screen.shell().waitMouse(repeatPeriod))
            --waits;
        if (screen.shell().readMouseState().buttons != MouseButtons::Left)
            return false;
    }
    return true;
}

} // namespace

void Lmtast(Screen& screen, const std::function<bool()>& step) {
    for (int waits = waitsBeforeRepeat; step() && staysHeld(screen, waits);)
        waits = 1;
}

} // namespace vx
