// One turn of a batch run.
#include "companions/batcher/batcher.h"

#include "base/code_page.h"
#include "framework/batch/batch_list.h"
#include "framework/positions/project.h"
#include "framework/positions/work_header.h"
#include "suite/services/peer_names.h"

namespace vx {
namespace {

void writeHeader(const PathTable& paths, const WorkHeader& header) {
    const std::string path = paths.fullName(PathGroup::Work, workHeaderName);
    if (os::exists(path))
        os::copyFile(path, paths.fullName(PathGroup::Work, workHeaderBackup));
    os::replaceFile(path, header.write());
}

} // namespace

bool handOverNextPosition(const PathTable& paths, std::ostream& errors) {
    const std::string listPath = paths.fullName(PathGroup::Work, batchListName);
    BatchList list = os::parseFile(listPath, BatchList::parse);
    for (BatchEntry& entry : list.entries) {
        if (entry.mark)
            continue;
        // Before the start: a position that is locked, or that ends the results program, must not come round again.
        entry.mark = 0;
        os::replaceFile(listPath, list.write());

        const Project project(paths, readControlFile(paths));
        if (const std::optional<Position> position = project.Possr(entry.name, {&entry.programCode, 1})) {
            writeHeader(paths, WorkHeader::of(*position, project.directory()));
            return true;
        }
        errors << "Die Position \"" << fromDos(entry.name) << "\" steht nicht in der Positionsliste.\n";
    }
    return false;
}

} // namespace vx
