// The entry point of `BATCHER`.
#include "companions/batcher/batcher.h"
#include "framework/files/path_file.h"
#include "framework/shell/program_end.h"
#include "platform/os/process.h"

#include <iostream>

int main() {
    // No window back end is set up, so that a failure is told on standard error.
    return vx::runProgram([] {
        if (vx::handOverNextPosition(vx::Pfadx_readPathFile(), std::cerr))
            vx::os::spawnDetached({"sxv2"});
    });
}
