// Finding the manual.
#include "framework/shell/manual.h"

#include "base/code_page.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace vx {
namespace {

constexpr std::string_view suiteManual = "handbuch.md";

/// The path of a file in the help root, if there is such a folder and it holds the file.
std::optional<std::string> inHelpRoot(std::string_view name) {
    const std::string root = toDos(os::readIni("vestrix.ini", "pfade", "helpRoot").value_or(""));
    const std::string path = root + '\\' + std::string(name);
    return !root.empty() && os::isPlainName(name) && os::exists(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> ownManual(std::string_view programCode) {
    const std::optional<std::string> index = inHelpRoot("helpkit.ini");
    const auto name = index ? os::readIniAt(*index, programCode, "name") : std::nullopt;
    return name && os::matchesWildcard(*name, "*.md") ? inHelpRoot(toDos(*name)) : std::nullopt;
}

// Missing help must not end the program, and with it the input.
void show(window::Window& window, std::string_view section, std::optional<std::string_view> programCode) try {
    std::optional<std::string> path = programCode ? ownManual(*programCode) : std::nullopt;
    if (!path)
        path = inHelpRoot(suiteManual);
    window.showDocument("Vestrix PK - Handbuch", os::readFile(path.value_or(std::string(suiteManual))), section);
} catch (const os::FileError& error) {
    window::showMessage({"Fehler", error.what(), window::MessageIcon::Warning});
}

} // namespace

void showManual(window::Window& window, std::string_view section) {
    show(window, section, std::nullopt);
}

void showProgramManual(window::Window& window, std::string_view programCode) {
    show(window, {}, programCode);
}

} // namespace vx
