// Finding the position that a binding takes its value from. Texts are DOS text.
#pragma once

#include "suite/project/position_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct SourcePosition {
    std::string directory; ///< of its project
    int number = 0;
    PositionRecord record;

    std::string name() const { return record.text(PositionRecord::name); }
    /// What a binding stores. Unlike the number, the name is not handed on to another position.
    std::string sourcePath() const { return directory + name(); }
    /// The name of its data files, without the extension.
    std::string fileName() const;
};

/// The positions of the project in which `path` lies, each name once; none when it lies in no project.
/// Throws `os::FileError`.
std::vector<SourcePosition> positionsBeside(std::string_view path);

/// The position for which `form` gives `path`. Throws `os::FileError`.
std::optional<SourcePosition> findSource(std::string_view path,
                                         std::string (SourcePosition::*form)() const = &SourcePosition::sourcePath);

} // namespace vx
