// What a load binding is worth now, on the screen and in a list. `directory` is that of the current project, and texts
// are DOS text.
#pragma once

#include "framework/loadbind/binding_table.h"
#include "framework/print/print_stream.h"

#include <optional>

namespace vx {

/// The value of a live link whose source has no reactions.
constexpr double missingBoundValue = 1.0e300;

/// The binding's source path with its project directory.
std::string fullSourcePath(std::string_view directory, const StoredBinding& binding);

/// Factor times reaction; `unbound` without a binding, and after a failure, which is shown to the user.
double lw_ausg_value(std::string_view directory, const StoredBinding& binding, double unbound);

/// Factor times reaction in 8 columns and the unit (a `BindUnit`), or "nicht vorhanden".
std::string lw_ausg_valueText(std::string_view directory, const StoredBinding& binding, int unit);

/// Prints the bindings, or those with one first index, and returns their number. Throws `Error` without the mask file.
int lw_ausg_print(PrintStream& print, std::string_view directory, const BindingTable& table,
                  std::optional<int> firstIndex = {});

} // namespace vx
