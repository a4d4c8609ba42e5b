// Files by path group and name.
#include "framework/files/file_wrapper.h"

#include "platform/os/files.h"

namespace vx {

// Turns a path group and a name into a full name with `PathTable::fullName` and hands it to the
// matching `os` call, which decides how a missing or unreadable file is reported.
std::string Openan_read(const PathTable& paths, PathGroup group, std::string_view name) {
    return os::readFile(paths.fullName(group, name));
}

std::optional<std::string> Openan_readOptional(const PathTable& paths, PathGroup group, std::string_view name) {
    return os::readFileIfExists(paths.fullName(group, name));
}

void Openan_write(const PathTable& paths, PathGroup group, std::string_view name, std::string_view bytes) {
    os::replaceFile(paths.fullName(group, name), bytes);
}

bool Openan_exists(const PathTable& paths, PathGroup group, std::string_view name) {
    return os::exists(paths.fullName(group, name));
}

// The pattern goes through `fullName` like a name, so it loses its trailing blanks before
// matching.
void Openan_delete(const PathTable& paths, PathGroup group, std::string_view pattern) {
    os::removeFiles(paths.fullName(group, pattern));
}

} // namespace vx
