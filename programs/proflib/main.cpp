// The entry point of `stkat_n`.
#include "platform/qt/desktop.h"
#include "programs/proflib/editor_program.h"

// Runs `vx::Stkat` on the desktop, inside `vx::runProgram`, with the arguments handed on.
int main(int argc, char** argv) {
    return vx::window::runOnDesktop(
        argc, argv, [](const auto& arguments) { return vx::runProgram([&] { vx::Stkat({arguments}); }); });
}
