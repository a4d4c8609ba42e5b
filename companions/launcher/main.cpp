// The launcher's entry point.
#include "companions/launcher/launcher.h"
#include "platform/qt/desktop.h"
#include "platform/window/window.h"

#include <iostream>

// Passes the arguments after the program's name to `runLauncher`. The screen size goes along as a
// function, so the desktop is started only if that function is called.
int main(int argc, char** argv) {
    const auto screenSize = [argv] {
        vx::window::Size size;
        vx::window::runOnDesktop(1, argv, [&](const auto&) {
            size = vx::window::backend().screenSize();
            return 0;
        });
        return size;
    };
    return vx::runLauncher({argv + 1, argv + argc}, {std::cout, std::cerr, screenSize});
}
