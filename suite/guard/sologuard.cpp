// libsologuard: only one interactive program of the suite may run at a time, because they share the work files.
#include <thread>

#include "base/export.h"
#include "platform/os/files.h"
#include "platform/os/peers.h"
#include "platform/window/window.h"
#include "suite/services/boundary.h"
#include "suite/services/peer_names.h"

using namespace vx;

namespace {

/// A predecessor that is just ending gets this long to let go.
constexpr std::chrono::milliseconds handOverTime{125};

constexpr std::string_view workHeader = "arbi";

std::optional<os::InstanceLock> lock;

bool acquire() {
    if (!lock)
        lock = os::InstanceLock::tryAcquire(instanceLockName);
    if (!lock) {
        std::this_thread::sleep_for(handOverTime);
        lock = os::InstanceLock::tryAcquire(instanceLockName);
    }
    return lock.has_value();
}

// The header goes back before the box shows: the running program may need it while the box waits for the user.
void refuse() {
    if (attempt([] { os::copyFile(workHeaderBackup, workHeader); }))
        os::removeFiles(workHeaderBackup);
    window::showMessage({"STOP", "Andere Vestrix PK Applikation läuft!", window::MessageIcon::Error});
    os::NamedEvent::signal(loadTransferEvent);
    os::raisePeer(managerPeer);
}

} // namespace

extern "C" {

/// 1, after the user was told, when another program runs. Otherwise 0, and this one is now the running program.
/// Where no lock can be kept at all, the program runs unguarded.
VX_EXPORT int Check_Vestrix_PK_Prg() {
    if (resultOr(true, acquire)) {
        os::removeFiles(workHeaderBackup);
        return 0;
    }
    attempt(refuse);
    return 1;
}

/// Lets the next program in.
VX_EXPORT void Unmap_SharedMem() {
    lock.reset();
}
}
