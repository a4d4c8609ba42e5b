// What the section checks put on the screen: refusals of single values, and the notice that a check is running.
#pragma once

#include "framework/fields/console.h"

namespace vx {

/// True, after showing `message`, when `value` is not above zero by more than the tolerance.
bool Qs_errl_positive(Console& console, float value, int message);

/// True, after showing `message`, when `value` is below zero by more than the tolerance.
bool Qs_errl_nonNegative(Console& console, float value, int message);

/// Shows help text `notice` on the mask for a second, and takes it away again.
void showCheckNotice(Console& console, int notice);

} // namespace vx
