// From the current-project file to the path file.
#include "tools/dirnote/dirnote.h"

#include "framework/files/path_file.h"
#include "platform/os/files.h"

namespace vx {
namespace {

// Takes the directory from the bytes of the current-project file. An empty or overlong one throws
// here, while the argument of `patchEntry` is still being evaluated, so the path file has not been
// touched yet.
std::string parseProjectDirectory(std::string_view bytes) {
    std::string directory = CurrentProjectFile::parse(bytes).directory;
    if (directory.empty())
        throw DataError("Die erste Zeile nennt kein Projektverzeichnis.");
    if (directory.size() > PathFile::textLength)
        throw DataError("Das Projektverzeichnis ist länger als 50 Zeichen.");
    return directory;
}

} // namespace

void dirnote() {
    PathFile::patchEntry(PathGroup::Project, os::parseFile("NAMPR.TXT", parseProjectDirectory));
}

} // namespace vx
