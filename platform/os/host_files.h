// File services on host paths, shared within platform/os. `name` is what an error calls the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx::os {

struct HostFile {
    std::filesystem::path path;
    std::string name;
};

/// Nothing when the file is missing.
std::optional<std::string> readHostFile(const HostFile& file);

/// The atomic replacement behind `replaceFile`; without `modified` the file gets the current time.
void replaceHostFile(const HostFile& file, std::string_view bytes, std::optional<timespec> modified = {});

} // namespace vx::os
