// libmsgtab32e: the suite's message strings, in German.
#include "base/export.h"
#include "suite/resources/resources.h"

namespace {

// Exports a pack that has nothing but strings, which `loadMessageString` searches by number; its
// other tables stay empty.
constexpr vx::StringResource strings[] = {{vx::positionLockedText,
                                           "Diese Position wird gerade von einem anderen Benutzer bearbeitet.\n"
                                           "Solange lässt sie sich weder speichern noch berechnen."},
                                          {vx::positionLockedCaption, "Position gesperrt"}};

} // namespace

// Standing directly before a single declaration, `extern "C"` also gives the const object external
// linkage, so no second `extern` is needed.
extern "C" VX_EXPORT const vx::ResourcePack resource_pack{.strings = strings};
