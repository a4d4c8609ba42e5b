// The directories that a program works with.
#include "framework/files/path_table.h"

#include "base/text.h"

namespace vx {

namespace {

bool hasEntry(PathGroup group) {
    return static_cast<int>(group) >= 1 && static_cast<int>(group) <= pathEntryCount;
}

} // namespace

std::string PathTable::Pfadx_getPath(PathGroup group) const {
    return hasEntry(group) ? entries_[static_cast<int>(group) - 1] : std::string();
}

void PathTable::Pfadx_setPath(PathGroup group, std::string_view directory) {
    if (hasEntry(group))
        entries_[static_cast<int>(group) - 1] = trimRight(directory);
}

std::string PathTable::fullName(PathGroup group, std::string_view name) const {
    return Pfadx_getPath(group).append(trimRight(name));
}

} // namespace vx
