// Refusals of single values, and the notice that a check is running.
#include "section/draw/notices.h"

#include "base/small_numbers.h"
#include "framework/masks/help_boxes.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/status_line.h"
#include "platform/window/window.h"

#include <chrono>

namespace vx {
namespace {

/// Long enough to read one line.
constexpr std::chrono::milliseconds noticeTime{1000};

bool refuseIf(bool refused, Console& console, int message) {
    if (refused)
        Pomoc_help(console, message);
    return refused;
}

} // namespace

bool Qs_errl_positive(Console& console, float value, int message) {
    return refuseIf(Ird_signReal(value) <= 0, console, message);
}

bool Qs_errl_nonNegative(Console& console, float value, int message) {
    return refuseIf(Ird_signReal(value) < 0, console, message);
}

void showCheckNotice(Console& console, int notice) {
    const SavedScreen image(console);
    Lmhelp(console, console.helpBase(), {notice}, HelpMode::OnMask);
    window::backend().pause(noticeTime);
    setClockMode(console, ClockMode::Computing);
}

} // namespace vx
