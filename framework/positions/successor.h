// What runs after a program: from the next-program field to an action.
#pragma once

#include "framework/print/print_stream.h"
#include "platform/os/process.h"
#include "suite/project/catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// Next-program fields with a meaning of their own. Any other field is a command line.
namespace nextProgram {
constexpr std::string_view manager = "ENDE ";
constexpr std::string_view viewer = "AUSG";          ///< on the current position's list
constexpr std::string_view libraryViewer = "AUSGQW"; ///< on the profile library's list
constexpr std::string_view batcher = "BATCHER";
} // namespace nextProgram

/// What a successor needs to know of the program that ends. Texts are DOS text.
struct ChainContext {
    PrintMode printMode = PrintMode::Printer;
    std::string managerName;
    std::string projectText; ///< see `Chai30_readProjectText`
    std::string positionName;
    bool commandLinePrint = false; ///< the program was started only to print one position's listing
};

struct Successor {
    /// What is started; empty when the manager is only brought to the front.
    os::Command command;
    /// DOS text that a running viewer is offered first. When it takes it, nothing is started.
    std::optional<std::string> listForRunningViewer;

    bool operator==(const Successor&) const = default;
};

/// The action that a next-program field (DOS text, 30 characters count) stands for.
Successor Chai30_chain(std::string_view field, const ChainContext& context);

/// How the viewer knows a project: "D:\Halle\", the drive and the name in its catalogue. A project that the catalogue
/// does not name gives "D:\\", which the viewer takes for the current project; the name of another would lead it to
/// that project's list.
std::string Chai30_readProjectText(const ProjectCatalogue& catalogue, std::string_view projectDirectory);

/// Carries the action out without waiting. Throws `Error`, with the command, when it cannot be started.
void startSuccessor(const Successor& successor);

} // namespace vx
