// The C interface of libBindpick: the dialog in which the user chooses a support reaction of another position.
// Texts and source paths are those of libBindlink.
#pragma once

#include "companions/bindlink/bindlink.h"

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// The dialog's controls.
enum BindpickControl { BindpickCopy = 1, BindpickCancel = 2, BindpickLink = 3, BindpickList = 10, BindpickFactor = 11 };

/// Offers the reactions in `unit` (a `BindUnit`) of the project in which `sourcePath` lies; a bare project directory
/// will do. With an `id` other than 0, the dialog starts at the given reaction and factor. `BindAnyUnit` stands for a
/// field that cannot stay bound, so only a frozen copy is offered.
///
/// Returns 0, with nothing changed, when the user cancels or there is nothing to choose. Otherwise it returns 1 and
/// sets the reaction, its value, the factor, the source path and a describing `name`; `id` keeps its magnitude (at
/// least 1) and is positive for a live link, negative for a frozen copy. The three further words are not touched.
int DoModalLoadTransferDialog(int32_t* id, int16_t unit, int32_t* support, int32_t* load, int32_t* reaction,
                              double* factor, double* value, int32_t* word1, int32_t* word2, int32_t* word3,
                              char* sourcePath, char* name);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
