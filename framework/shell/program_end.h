// How an interactive program runs and ends. Its `main` is
//
//     return vx::window::runOnDesktop(argc, argv, [](const auto& arguments) {
//         return vx::runProgram([&] { inputProgram(arguments); });
//     });
//
// and a test calls `runProgram` itself, under a scripted back end.
#pragma once

#include <functional>

namespace vx {

/// Unwinds a program to its runner. Deliberately no `std::exception`, so that no error handler swallows it.
struct ProgramEnd {
    int status = 0;
};

/// The exit status after a failure that the user has been told about.
constexpr int failureStatus = 1;

/// Ends the running program.
[[noreturn]] inline void endProgram(int status = 0) {
    throw ProgramEnd{status};
}

/// Runs a program in the program folder and returns its exit status. A `vx::Error` that escapes is shown under
/// "Fehler" and is a failure.
int runProgram(const std::function<void()>& program);

} // namespace vx
