// The other process in the tests of starting programs and of locks.
#include "platform/os/files.h"
#include "platform/os/peers.h"
#include "platform/os/process.h"

#include <chrono>
#include <csignal>
#include <thread>

int main(int argc, char** argv) {
    using namespace vx;
    const std::string action = argc > 2 ? argv[1] : "";
    if (action == "record") {
        try {
            os::writeFile("argument", argv[2]);
        } catch (const os::FileError&) {
            return 4;
        }
        return 3;
    }
    if (action == "chain") {
        os::spawnDetached({"process_probe", "record", argv[2]});
        return 0;
    }
    if (action == "linger") {
        // Lives on while the test needs it, but not for ever.
        for (int wait = 0; wait < 3000 && os::exists("lingering"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return 0;
    }
    if (const auto lock = os::InstanceLock::tryAcquire(argv[argc - 1])) {
        if (action == "start holding")
            os::spawnDetached({"process_probe", "linger", "-"});
        std::raise(SIGKILL);
    }
    return 1;
}
