// `stkat.arg`, in which the editor remembers the program to return to while the viewer shows its list.
#pragma once

#include <string>
#include <string_view>

namespace vx {

constexpr std::string_view returnFile = "stkat.arg";
/// Characters of a return command that count.
constexpr int returnCommandWidth = 30;

/// The program that the file names; empty unless that is a bare name. Never fails.
std::string parseReturnFile(std::string_view bytes);
std::string writeReturnFile(std::string_view command);

} // namespace vx
