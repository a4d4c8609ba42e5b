// kitbase: loading, asking and releasing the single-instance guard, which is optional.
#include "platform/os/process.h"
#include "suite/services/boundary.h"
#include "suite/services/dialogs.h"
#include "suite/services/kitbase.h"

using namespace vx;

namespace {

// Holds the optional guard library, which the three functions load, ask and release. When it
// cannot be loaded, loading and asking both return 0 and the program can go on.
std::optional<os::SharedLibrary> guard;

} // namespace

int LoadCheckPrgDll() {
    // A guard that is already loaded is kept, so repeated calls do no harm.
    if (!guard)
        attempt([] { guard = os::SharedLibrary::load("sologuard"); });
    return guard.has_value();
}

int Is_Another_APP_Runing() {
    const auto check = guard ? guard->function<int()>("Check_Vestrix_PK_Prg") : nullptr;
    return check ? check() : 0;
}

void FreeCheckPrgDll() {
    // Done whether or not a guard was loaded, because callers rely on this function to close the
    // window.
    closeInputListsWindow();
    // The release function lies in the library itself, so it has to run before `reset` gives the
    // library up.
    if (const auto release = guard ? guard->function<void()>("Unmap_SharedMem") : nullptr)
        release();
    guard.reset();
}
