// The projects on the drives.
#include "framework/positions/project_folders.h"

#include "base/format.h"
#include "base/records.h"
#include "framework/files/path_file.h"
#include "suite/project/position_list.h"

namespace vx {
namespace {

constexpr std::size_t projectNameLength = 37;
// The number's place in "D:\VESTRIX\W3\D1\".
constexpr std::size_t numberOffset = 12;

bool holdsProject(char drive) {
    for (int number = 1; number <= lastProjectNumber; ++number)
        if (os::exists(projectDirectoryOf(drive, number).append(positionListName)))
            return true;
    return false;
}

} // namespace

std::string projectNameFile(char drive, int number) {
    return drive + (":\\VESTRIX\\W" + std::to_string(number)) + "\\$.NAM";
}

std::optional<std::string> projectNameOf(char drive, int number) {
    try {
        const std::optional<std::string> bytes = os::readFileIfExists(projectNameFile(drive, number));
        if (!bytes)
            return std::nullopt;
        const std::vector<std::string> lines = splitLines(*bytes);
        return lines.empty() ? "" : std::string(trimRight(untilNul(lines.front()).substr(0, projectNameLength)));
    } catch (const os::FileError&) {
        return std::nullopt; // somebody else's project on a shared drive
    }
}

std::optional<ProjectFolder> projectFromDirectory(std::string_view directory) {
    if (directory.size() <= numberOffset)
        return std::nullopt;
    const char drive = upperCase(directory).front();
    const std::string_view rest = directory.substr(numberOffset);
    const std::optional<int> number = parseInteger(rest.substr(0, rest.find('\\')));
    if (!number || !equalsIgnoringCase(directory, projectDirectoryOf(drive, *number)))
        return std::nullopt;
    const std::optional<std::string> name = projectNameOf(drive, *number);
    return name ? std::optional(ProjectFolder{drive, *number, *name}) : std::nullopt;
}

std::vector<ProjectFolder> projectsOn(char drive) {
    std::vector<ProjectFolder> projects;
    for (int number = 1; number <= lastProjectNumber; ++number)
        if (const std::optional<std::string> name = projectNameOf(drive, number))
            projects.push_back({drive, number, *name});
    return projects;
}

std::string drivesWithProjects() {
    std::string drives = os::driveLetters();
    std::erase_if(drives, [](char drive) { return drive < 'C' || !holdsProject(drive); });
    return drives;
}

} // namespace vx
