// The directories that a program works with, as the path file names them.
#pragma once

#include <array>
#include <cstdint>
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
    Settings = 8, ///< `bconf` of the start-up and of the pictures; the window's set-up takes the program folder's
};

constexpr int pathEntryCount = 10;
constexpr int programEntryCount = 14;

/// An entry of the path file's table of programs.
struct ProgramEntry {
    std::int16_t number = 0;
    std::string code; ///< such as "K.503", DOS text without trailing blanks

    bool operator==(const ProgramEntry&) const = default;
};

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

    /// Entry 1 to 14 of the table of programs; an empty one for any other number, and before the table is read.
    ProgramEntry Pfadx_getProgramEntry(int entry) const;
    /// Does nothing for an entry outside 1 to 14.
    void setProgramEntry(int entry, ProgramEntry program);

private:
    std::array<std::string, pathEntryCount> entries_;
    std::array<ProgramEntry, programEntryCount> programs_;
};

} // namespace vx
