// The directories that a program works with.
#include "framework/files/path_table.h"

#include "base/text.h"

#include <utility>

namespace vx {

namespace {

// Holds the directories and program entries under numbers that count from 1, one more than their
// place in the list. A number out of range reads as empty and is ignored when set, so callers need
// not check it.
bool hasEntry(PathGroup group) {
    return static_cast<int>(group) >= 1 && static_cast<int>(group) <= pathEntryCount;
}

bool hasProgramEntry(int entry) {
    return entry >= 1 && entry <= programEntryCount;
}

} // namespace

std::string PathTable::Pfadx_getPath(PathGroup group) const {
    return hasEntry(group) ? entries_[static_cast<int>(group) - 1] : std::string();
}

void PathTable::Pfadx_setPath(PathGroup group, std::string_view directory) {
    if (hasEntry(group))
        entries_[static_cast<int>(group) - 1] = trimRight(directory);
}

// Adds no separator, so the stored directory must end with its own backslash. For a group without
// an entry only the name remains, without its trailing blanks.
std::string PathTable::fullName(PathGroup group, std::string_view name) const {
    return Pfadx_getPath(group).append(trimRight(name));
}

ProgramEntry PathTable::Pfadx_getProgramEntry(int entry) const {
    return hasProgramEntry(entry) ? programs_[entry - 1] : ProgramEntry{};
}

void PathTable::setProgramEntry(int entry, ProgramEntry program) {
    if (hasProgramEntry(entry))
        programs_[entry - 1] = std::move(program);
}

} // namespace vx
