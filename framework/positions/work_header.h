// The work header `arbi`, which names the current position for the next program. See docs/formats/hand_over.md.
#pragma once

#include "framework/positions/position.h"

#include <string>
#include <string_view>

namespace vx {

constexpr std::string_view workHeaderName = "arbi";

/// Texts are DOS text without trailing blanks.
struct WorkHeader {
    Position position; ///< without its creator and dates
    int sequence = 1;
    int programIndex = 1; ///< the place of the position's code among the writer's related codes
    std::string version;
    std::string programTitle;
    std::string inputFile;
    std::string listFile;
    std::string secondFile;
    std::string fileStem;
    std::string projectDirectory;
    std::string commandLine;
    std::string extraName;

    /// The header for `position` with the usual names of its files; the writer adds its own name and version.
    static WorkHeader of(const Position& position, std::string_view projectDirectory);

    /// Throws `DataError` for a missing line, an unreadable number, or a file name that is more than a name.
    static WorkHeader parse(std::string_view bytes);
    std::string write() const;

    bool operator==(const WorkHeader&) const = default;
};

} // namespace vx
