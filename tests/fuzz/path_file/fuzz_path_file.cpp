// Any bytes as the current-project file and as the path file.
#include "framework/files/path_file.h"
#include "tests/support/fuzz.h"

void fuzz(std::string_view input) {
    vx::CurrentProjectFile::parse(input).write();
    const vx::PathFile file = vx::PathFile::parse(input);
    for (int record = 1; record <= vx::PathFile::recordCount; ++record)
        file.Pfadx_readPathRecord(record);
    for (int entry = 0; entry <= vx::programEntryCount + 1; ++entry)
        file.programEntry(entry);
}
