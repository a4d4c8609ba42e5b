// The INI files in the installation's root, such as "vestrix.ini". Sections and keys ignore case; texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::os {

/// Nothing when the file, the section or the key is missing.
std::optional<std::string> readIni(std::string_view file, std::string_view section, std::string_view key);

/// The same for an INI file anywhere on the drives.
std::optional<std::string> readIniAt(std::string_view dosPath, std::string_view section, std::string_view key);

/// `fallback` when the key is missing or holds no integer.
int readIniInteger(std::string_view file, std::string_view section, std::string_view key, int fallback);

/// Sets one key and keeps the rest of the file, comments included. Throws `FileError`.
void writeIni(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

} // namespace vx::os
