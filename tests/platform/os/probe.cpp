// The other process in the tests of starting programs and of locks.
#include "platform/os/files.h"
#include "platform/os/peers.h"
#include "platform/os/process.h"

#include <csignal>

int main(int argc, char** argv) {
    using namespace vx;
    const std::string action = argc > 2 ? argv[1] : "";
    if (action == "record") {
        os::writeFile("argument", argv[2]);
        return 3;
    }
    if (action == "chain") {
        os::spawnDetached({"process_probe", "record", argv[2]});
        return 0;
    }
    if (const auto lock = os::InstanceLock::tryAcquire(argv[argc - 1]))
        std::raise(SIGKILL);
    return 1;
}
