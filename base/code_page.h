// Conversion between the DOS code page (437), the Windows code page (1252) and UTF-8.
// A character that the target lacks, and a malformed UTF-8 sequence, become '?'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

std::string toDos(std::string_view utf8);
std::string fromDos(std::string_view dos);

std::string toWindows(std::string_view utf8);
std::string fromWindows(std::string_view windows);

std::string dosToWindows(std::string_view dos);
std::string windowsToDos(std::string_view windows);

/// The DOS byte of a Unicode character, if the code page has one.
std::optional<char> dosCharacter(char32_t unicode);

/// Whether `toDos` keeps every character of `utf8`.
bool fitsDos(std::string_view utf8);

std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view characters);

} // namespace vx
