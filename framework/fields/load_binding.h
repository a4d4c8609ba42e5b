// What a numeric field needs to know of a binding of its value to another position's support reaction.
#pragma once

#include "framework/shell/shell_event.h"

#include <optional>
#include <string>

namespace vx {

/// The binding of one field. While it has an id, the field is a button with that number instead of a value.
class LoadBinding {
public:
    virtual ~LoadBinding() = default;

    /// Positive for a live link, negative for a frozen copy, 0 for an unbound field.
    virtual int id() const = 0;
    /// The button was clicked: shows the binding, which the user may change or delete.
    virtual void inspect() = 0;
    /// Runs the load-transfer dialog for this field.
    virtual std::optional<TransferredValue> choose() = 0;
    /// The field has accepted the value that `choose` gave.
    virtual void bind(BindingKind kind) = 0;
};

/// The label of a bound field's button: " V12" for live link 12, " Ü3" for frozen copy 3. DOS text.
std::string Numein_bindButton(int id, int width);

} // namespace vx
