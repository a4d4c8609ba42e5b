// The directories that a program works with, as the path file names them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vx {

/// An entry of the path table. The work header may name any number from 1 to 10.
enum class PathGroup {
    None = 0,     ///< no directory: the name is found in the current one
    Batch = 1,    ///< `versv` and `STAPCOM`
    Project = 2,  ///< `PLANN` and the positions' files
    Work = 4,     ///< the work files, `arbi` and `pronamew`
    Program = 6,  ///< the suite's program folder
    Settings = 8, ///< `bconf`; like `Program`, always the program folder
};

constexpr int pathEntryCount = 10;
/// The suite's program folder, on the current drive.
constexpr std::string_view programFolder = "\\vestrix\\p1w\\";

/// Ten DOS directories, each empty or ending in a backslash.
class PathTable {
public:
    /// Empty for a group outside 1 to 10.
    std::string Pfadx_getPath(PathGroup group) const;
    /// Does nothing for a group outside 1 to 10.
    void Pfadx_setPath(PathGroup group, std::string_view directory);

    /// The group's directory followed by `name` without its trailing blanks; never cut.
    std::string fullName(PathGroup group, std::string_view name) const;

private:
    std::array<std::string, pathEntryCount> entries_;
};

} // namespace vx
