// The projects on the drives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// A project's folder D:\VESTRIX\W3\.
struct ProjectFolder {
    char drive = 'C';
    int number = 0;
    std::string name; ///< DOS text: the first line of its `$.NAM`
};

/// The full name of a project's `$.NAM`.
std::string projectNameFile(char drive, int number);

/// At most 37 characters; nothing when the project has no name file.
std::optional<std::string> projectNameOf(char drive, int number);

/// The project that owns a directory such as "D:\VESTRIX\W3\D1\"; nothing for any other, or without a name file.
std::optional<ProjectFolder> projectFromDirectory(std::string_view directory);

/// A drive's projects that have a name, by number.
std::vector<ProjectFolder> projectsOn(char drive);

/// The letters of the drives from C: on that hold a position list.
std::string drivesWithProjects();

} // namespace vx
