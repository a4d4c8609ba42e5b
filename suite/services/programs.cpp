// kitbase: starting programs, and reaching the manager and the viewer.
#include "base/code_page.h"
#include "platform/os/peers.h"
#include "platform/os/process.h"
#include "suite/services/boundary.h"
#include "suite/services/kitbase.h"
#include "suite/services/peer_names.h"

using namespace vx;

namespace {

// Callers take every result above 31 for success.
constexpr int started = 33;
constexpr int programNotFound = 2;

os::Command commandOf(const char* commandLine) {
    return os::splitCommandLine(fromWindows(commandLine));
}

} // namespace

// A program shows its own window, so the hidden and the shown start are the same.
int Run_Next_Program(const char* commandLine) {
    return attempt([&] { os::spawnDetached(commandOf(commandLine)); }) ? started : programNotFound;
}

int Run_Next_Windows_Program(const char* commandLine) {
    return Run_Next_Program(commandLine);
}

int Run_Pif_Rechenkern(const char* commandLine) {
    return resultOr(1, [&] { return os::spawnAndWait(commandOf(commandLine)); });
}

int Run_Meridian_Rechenkern(const char* commandLine) {
    return Run_Pif_Rechenkern(commandLine);
}

int Aktualisieren_VestrixPKManager() {
    return resultOr(false, [] {
        return os::NamedEvent::exists(loadTransferEvent) || os::postToPeer(managerPeer, refreshPositionsMessage);
    });
}

int SetForeground_VestrixPKManager() {
    return resultOr(false, [] { return os::raisePeer(managerPeer); });
}

int Run_MDI_Window(const char* listName) {
    return resultOr(false, [&] {
        std::optional<os::SharedArea> area = os::SharedArea::open(viewerArea);
        if (!area || !os::peerExists(viewerPeer))
            return false;
        area->write(listNameOffset, std::string(listName) + '\0');
        os::raisePeer(viewerPeer);
        return os::postToPeer(viewerPeer, showListMessage);
    });
}
