// Reads any bytes as the hand-over file that their first byte selects. What is read is written so that it is read and
// written again unchanged.
#include "tests/support/fuzz.h"
#include "framework/batch/batch_list.h"
#include "framework/batch/batch_values.h"
#include "framework/positions/work_header.h"

void fuzz(std::string_view input) {
    using namespace vx;
    const std::string_view bytes = input.substr(input.empty() ? 0 : 1);
    if (input.starts_with('h'))
        settles(bytes, WorkHeader::parse, [](const WorkHeader& header) { return header.write(); });
    else if (input.starts_with('l'))
        settles(bytes, BatchList::parse, [](const BatchList& list) { return list.write(); });
    else if (input.starts_with('c'))
        ControlFile::Lsteun_readSteuern(bytes).positionCount();
    else if (input.starts_with('p'))
        settles(bytes, LastPosition::Lsteun_readLposn,
                [](const std::optional<LastPosition>& last) { return last ? last->Lsteun_writeLposn() : ""; });
    else {
        // A real that F7.3 cannot hold is written as asterisks, as in the format, and is then read as unset.
        const auto write = [](const BatchValues& values) { return values.Sstapcom_write(); };
        settles(write(BatchValues::Lstapcom_read(bytes)), BatchValues::Lstapcom_read, write);
    }
}
