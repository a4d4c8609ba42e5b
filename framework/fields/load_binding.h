// What a numeric field needs to know of a binding of its value to another position's support reaction.
#pragma once

#include <string>

namespace vx {

/// A live link follows the source position; a frozen copy keeps the value it took.
enum class BindingKind { LiveLink, FrozenCopy };

/// The binding of one field. While it has an id, the field is a button with that number instead of a value.
class LoadBinding {
public:
    virtual ~LoadBinding() = default;

    /// Positive for a live link, negative for a frozen copy, 0 for an unbound field.
    virtual int id() const = 0;
    /// The button was clicked: shows the binding, which the user may change or delete.
    virtual void inspect() = 0;
    /// The load-transfer dialog was confirmed while the field had the cursor.
    virtual void bind(BindingKind kind) = 0;
};

/// The label of a bound field's button: " V12" for live link 12, " Ü3" for frozen copy 3. DOS text.
std::string Numein_bindButton(int id, int width);

} // namespace vx
