// The one line editor behind every field.
#pragma once

#include "framework/fields/field.h"
#include "framework/fields/number_format.h"

namespace vx {

/// A field as the line editor sees it.
struct LineSetup {
    Cell cell{};
    std::string text{};                   ///< of the field's length
    std::optional<NumberFormat> number{}; ///< none for a text field
    bool yesNo = false;
    HelpTopic help{};
    ChoiceList list{};
    std::optional<int> selected{}; ///< the list entry that stands for the field's value
};

/// How the editing ended. With `FieldExit::Enter` the field takes its default, else the entry, else the text.
struct LineResult {
    FieldExit exit = FieldExit::Enter;
    std::string text{}; ///< as typed: a number's may run beyond its field
    bool wantsDefault = false;
    std::optional<int> entry{};
    std::optional<BindingKind> binding{}; ///< the load-transfer dialog was confirmed
    std::optional<Jump> jump{};
};

/// Whether the field has cells of its own on the mask.
bool isVisible(const LineSetup& line);

/// Draws the field's text, if the field is visible.
void drawLine(Screen& screen, const LineSetup& line, Ink ink);

/// Opens the field's list, and edits until a key or a click ends the field. The caller redraws the text.
LineResult Strinp(Console& console, const LineSetup& line);

} // namespace vx
