// Telling whether a file has been written since an earlier look at it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vx::os {

/// Changes when the file is replaced, however coarse the clock of its file system is.
struct FileVersion {
    std::uint64_t node = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

/// Nothing when there is no such file.
std::optional<FileVersion> versionOf(std::string_view path);

} // namespace vx::os
