// Numbered messages from the console's help files. Each beeps, and returns when the user has seen it.
#pragma once

#include "framework/screen/cell.h"

#include <optional>
#include <string_view>

namespace vx {

class Console;

/// A number written into a help box, right-aligned in three cells of the screen.
struct HelpNumber {
    Cell at;
    int value = 0;
};

/// A character written into a help box.
struct HelpMarker {
    Cell at;
    char character = ' ';
};

/// Message `number` in the dialog "Bemerkung".
void Pomoc_help(Console& console, int number);
/// Message `number` in a box on the mask, with a number in it, until a key or a click.
void Help2(Console& console, int number, HelpNumber value, std::optional<HelpMarker> marker = std::nullopt);
/// The same with two numbers.
void help3(Console& console, int number, HelpNumber first, HelpNumber second,
           std::optional<HelpMarker> marker = std::nullopt);
/// The same with a DOS text.
void Pomoc_helpText(Console& console, int number, Cell at, std::string_view text);

} // namespace vx
