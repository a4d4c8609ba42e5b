// The loop of every input mask. A mask draws its fixed parts, lists its fields and buttons, and runs them:
//
//     Form form;
//     const int width = form.add(NumberItem{
//         .field = {.cell = {8, 20}, .format = "f8.2", .help = {-11}},
//         .value = [&] { return part.width * factor; },
//         .commit = [&](float typed) {
//             if (Qs_errl_positive(console, typed, -1)) return Next::stay();
//             part.width = typed / factor;
//             return Next::forward();
//         }});
//     form.add(Button{.cell = {21, 60}, .label = toDos(" Zeichnen "), .hotPosition = 2,
//                     .press = [&] { drawPart(); return Next::stay(); }});
//     form.check = [&] { return part.width > 0 ? Next::forward() : Next::item(width); };
//     return runForm(console, form);
//
// The items are drawn afresh from their callbacks whenever a value was stored or a button pressed, so a mask never
// asks for a redisplay, and a window that a callback opens needs no saved cursor. The keys, unless a `route` differs:
//
//     key      in a field                                     on the page button
//     Enter    commit                                         final check, leave
//     Down     next field                                     stay
//     Up       previous field (the first: stay)               last field
//     PgDn     page button                                    final check, leave
//     PgUp     first field (the first: `Form::pageUpLeaves`)  first field (none: `Form::pageUpLeaves`)
//     Esc      leave                                          leave
//
// A click moves the cursor to a field or presses a button; so does Alt with a button's hot letter.
#pragma once

#include "framework/fields/field.h"
#include "framework/fields/next.h"

#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace vx {

/// Exceptions to the usual keys, such as `{{FieldExit::PageUp, Next::finish()}}`.
using Routes = std::map<FieldExit, Next>;

/// A numeric field of a form. Every callback may be left out.
struct NumberItem {
    NumberField field{};
    std::function<float()> value{};        ///< the stored value, in place of `field.value`
    std::function<Next(float)> commit{};   ///< checks and stores a value confirmed with Enter or Tab
    std::function<float()> defaultValue{}; ///< in place of `field.defaultValue`
    std::function<ChoiceList()> list{};    ///< in place of `field.list`
    std::function<bool()> shown{};         ///< while false, the field is blank and passed over
    std::function<bool()> editable{};      ///< while false, the field is shown but passed over
    std::function<void()> entered{};       ///< the cursor is about to enter the field
    Routes routes{};
};

/// A field that edits `value` itself, which must outlive the form.
NumberItem integerItem(NumberField field, std::int32_t& value, std::function<bool()> shown = {});

/// A text field of a form; see `NumberItem`. Texts are DOS bytes, and `commit` gets the field's full length.
struct TextItem {
    TextField field{};
    std::function<std::string()> value{};
    std::function<Next(const std::string&)> commit{};
    std::function<std::string()> defaultValue{};
    std::function<ChoiceList()> list{};
    std::function<bool()> shown{};
    std::function<bool()> editable{};
    std::function<void()> entered{};
    Routes routes{};
    /// Every way out of the field but Esc `commit`s what was typed, as Enter does: for free text, which a move or a
    /// click must not lose.
    bool keepsTyped = false;
};

/// A button. The cursor never rests on it; it is drawn pressed while `press` runs.
struct Button {
    Cell cell{};
    std::string label{}; ///< DOS bytes; as wide as the button
    int hotPosition = 0; ///< of the hot letter in `label`, from 1; 0 for none
    std::function<Next()> press{};
    std::function<bool()> down{};    ///< stays pressed while true: radio buttons and check boxes
    std::function<bool()> shown{};   ///< while false, the button is blank and deaf
    std::function<bool()> enabled{}; ///< while false, the button is drawn without hot letter, and deaf
    std::optional<CellRect> area{};  ///< for a button that the mask draws itself: where it can be clicked
};

using FormItem = std::variant<NumberItem, TextItem, Button>;

/// A mask's fields and buttons, in input order.
struct Form {
    std::vector<FormItem> items{};
    /// Draws captions and values that are no items. Runs each time the items are drawn: after those that
    /// are no longer shown were cleared, and before the others.
    std::function<void()> display{};
    /// The final check: `Next::forward()` lets the user leave; anything else names the place to return to.
    std::function<Next()> check{};
    /// A click or hot key that no item took. Without this callback the cursor stays.
    std::function<Next(const Jump&)> jumped{};
    Next start = Next::item(0);
    bool pageUpLeaves = false; ///< PgUp in the first field leaves with that exit, instead of staying
    HelpTopic pageHelp{};      ///< F1 on the page button
    Routes fieldRoutes{};      ///< for every field that has no such route of its own
    Routes pageRoutes{};       ///< for the page button

    /// Appends an item and returns its index, for `Next::item`.
    int add(FormItem item);
};

/// Shows the form and takes input until the user leaves. Returns the key that left it.
FieldExit runForm(Console& console, const Form& form);

} // namespace vx
