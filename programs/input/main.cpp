// The entry point of `sxv1`.
#include "platform/qt/desktop.h"
#include "programs/input/input_program.h"

// Hands the desktop's arguments to the program and returns the exit code of the desktop run.
int main(int argc, char** argv) {
    return vx::window::runOnDesktop(
        argc, argv, [](const auto& arguments) { return vx::runProgram([&] { vx::Sxv1({arguments}); }); });
}
