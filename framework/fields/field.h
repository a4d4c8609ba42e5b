// Single input fields. Masks rarely call these: they list their fields in a `Form` (form.h) or a `Table`
// (table.h). A window with just one field may:
//
//     const auto name = Alfein(console, {.cell = {14, 33}, .length = 13, .text = oldName});
//     if (name.exit == FieldExit::Enter) use(name.value);
#pragma once

#include "framework/fields/console.h"
#include "framework/fields/field_exit.h"
#include "framework/fields/load_binding.h"
#include "framework/lists/choice_list.h"

#include <optional>
#include <string>

namespace vx {

/// What a numeric field takes when its mask sets no limits.
constexpr float numberLimit = 1.2e38F;

/// A numeric field. A bad format is a fault of the mask code and throws `Error`.
struct NumberField {
    Cell cell{};
    std::string format{}; ///< "I5", "F6.2" or "E12.4", in either case; "f5.0" is an integer field too
    float value = 0;
    float defaultValue = 0; ///< taken by Tab and "+"
    float minimum = -numberLimit;
    float maximum = numberLimit;
    bool yesNo = false; ///< shows 1 as "J" and 0 as "N", and offers the JA/NEIN list
    HelpTopic help{};
    ChoiceList list{};              ///< without entries there is no list
    LoadBinding* binding = nullptr; ///< for a value that may be bound to a support reaction

    bool isBound() const { return binding && binding->id() != 0; }
};

/// A text field. Texts are DOS bytes; they are padded or cut to `length`.
struct TextField {
    Cell cell{};
    int length = 0;
    std::string text{};
    std::string defaultText{}; ///< taken by Tab
    HelpTopic help{};
    ChoiceList list{}; ///< without entries there is no list
};

/// How a field ended.
template <class Value>
struct FieldResult {
    FieldExit exit = FieldExit::Enter;
    Value value{}; ///< new only with `FieldExit::Enter`; a text has the field's length
    /// The click or hot key that ended the field. The exit is then `Down`, or `PageDown` for the page button.
    std::optional<Jump> jump{};
    /// A text field left otherwise than with Enter or Esc (a move, a click): the text as it stood, of the field's
    /// length and unchecked.
    std::optional<std::string> typed{};
};

/// The cells that a field covers.
CellRect areaOf(const NumberField& field);
CellRect areaOf(const TextField& field);

/// Draws a field without taking input, and its list if that is part of the mask.
void showField(Console& console, const NumberField& field, Ink ink = fieldInk);
void showField(Console& console, const TextField& field, Ink ink = fieldInk);

/// Lets the user edit a number, until it is acceptable or the field is left. The value has exactly the digits shown.
/// A bound field is passed over, with `FieldExit::Down`.
FieldResult<float> Numein(Console& console, const NumberField& field);

/// Lets the user edit a text.
FieldResult<std::string> Alfein(Console& console, const TextField& field);

/// The end of a pass through a mask: waits on the page button of the status line. The value is unused.
FieldResult<std::string> Endc(Console& console, HelpTopic help = {});

/// Waits in an invisible field for a click (the result's `jump`) or a key that ends a field.
FieldResult<std::string> awaitClick(Console& console);

/// Draws a button, raised or pressed, with the letter at `hotPosition` (from 1; 0 for none) highlighted.
void Lmknop(Console& console, Cell cell, std::string_view label, int hotPosition, bool pressed);

/// Whether `jump` is a click on that button or its hot letter.
bool Lmtein(const Jump& jump, Cell cell, std::string_view label, int hotPosition);

} // namespace vx
