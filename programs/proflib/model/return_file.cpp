// The codec of `stkat.arg`.
#include "programs/proflib/model/return_file.h"

#include "base/records.h"
#include "base/text.h"
#include "platform/os/paths.h"

namespace vx {
namespace {

/// Up to a blank, a comma or a slash; or what stands between quotes.
std::string_view firstItem(std::string_view line) {
    line = trim(line);
    if (line.starts_with('"') || line.starts_with('\''))
        return line.substr(1, line.find(line.front(), 1) - 1);
    return line.substr(0, line.find_first_of(" \t,/"));
}

} // namespace

std::string parseReturnFile(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty())
        return {};
    const std::string_view name = trim(firstItem(lines.front()).substr(0, returnCommandWidth));
    return os::isPlainName(name) && words(name).size() == 1 ? std::string(name) : std::string();
}

std::string writeReturnFile(std::string_view command) {
    return joinLines({' ' + padded(command, returnCommandWidth)});
}

} // namespace vx
