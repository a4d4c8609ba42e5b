// The entry point of `sxv2`.
#include "platform/qt/desktop.h"
#include "programs/results/results_program.h"

// The exit code is what `runOnDesktop` returns; its callback runs `Sxv2` inside `runProgram`.
int main(int argc, char** argv) {
    return vx::window::runOnDesktop(
        argc, argv, [](const auto& arguments) { return vx::runProgram([&] { vx::Sxv2({arguments}); }); });
}
