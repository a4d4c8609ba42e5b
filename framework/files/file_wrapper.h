// Files by path group and name.
//
// A file that cannot be opened is an `os::FileError` with the full name; the program's runner shows it and ends the
// program with a failure status. For anything not offered here, hand `PathTable::fullName` to `platform/os`.
#pragma once

#include "framework/files/path_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// The bytes of a file that must exist.
std::string Openan_read(const PathTable& paths, PathGroup group, std::string_view name);
/// The bytes of a file, or nothing when it is missing.
std::optional<std::string> Openan_readOptional(const PathTable& paths, PathGroup group, std::string_view name);
/// Creates or replaces a file.
void Openan_write(const PathTable& paths, PathGroup group, std::string_view name, std::string_view bytes);
bool Openan_exists(const PathTable& paths, PathGroup group, std::string_view name);
/// Deletes the plain files that match `pattern` ("*" and "?" allowed); read-only files stay.
void Openan_delete(const PathTable& paths, PathGroup group, std::string_view pattern);

} // namespace vx
