// The screens and windows of the profile library editor. Each window gives back what it covered.
#pragma once

#include "framework/positions/program.h"
#include "programs/proflib/model/work_copy.h"

namespace vx {

/// How the user left the main screen.
enum class EditorExit { Save, Escape, Print };

/// The main screen: the current profile's values, and the buttons that open all else.
EditorExit Stkat2_editorLoop(Console& console, WorkCopy& copy);

/// The family screen: chooses, creates and removes families, and sets their words.
void Stkat1(Console& console, WorkCopy& copy);

/// The profile list of the current family: chooses, creates, inserts and removes profiles.
void Stkat4(Console& console, WorkCopy& copy);

/// Gives the current profile, one of the user's, the values of any profile of its kind. Returns how it was left.
FieldExit Prutil_copyValues(Console& console, WorkCopy& copy);

/// Asks for a new power of ten of `value`, whose caption is `symbol`. Nothing when the user leaves it alone.
std::optional<float> Prutil_exponent(Console& console, std::string_view symbol, float value);

/// Covers the screen with the profile's dimensions and its sketch, until a key or a click.
void Pr_help_sketch(Console& console, const ChosenProfile& profile);

/// The print selection. Prints from the library file and ends the program, or returns when the user leaves.
void Stkat3(Program& program);

} // namespace vx
