// The process's one back end.
#include "platform/window/window.h"

#include <atomic>
#include <iostream>
#include <stdexcept>

namespace vx::window {
namespace {

// Holds the process's one back end in an atomic pointer that `BackendScope` swaps in and puts
// back, while the free functions read it and cope with null.
std::atomic<Backend*> installed;

} // namespace

Backend& backend() {
    Backend* const current = installed;
    if (!current)
        throw std::logic_error("no window back end is installed");
    return *current;
}

void printMessage(const Message& message) {
    std::cerr << message.caption << ": " << message.text << '\n';
}

void showMessage(const Message& message) {
    if (installed)
        backend().showMessage(message);
    else
        printMessage(message);
}

void beep() {
    if (installed)
        backend().beep();
}

// Nested scopes must end in reverse order, since each restores the pointer it displaced.
BackendScope::BackendScope(Backend& backend) : previous_(installed.exchange(&backend)) {}

BackendScope::~BackendScope() {
    installed = previous_;
}

} // namespace vx::window
