// Reads any bytes as the hand-over file that their first byte selects.
#include "tests/support/fuzz.h"
#include "framework/batch/batch_list.h"
#include "framework/batch/batch_values.h"
#include "framework/positions/work_header.h"

void fuzz(std::string_view input) {
    using namespace vx;
    const std::string_view bytes = input.substr(input.empty() ? 0 : 1);
    if (input.starts_with('h'))
        WorkHeader::parse(bytes).write();
    else if (input.starts_with('l'))
        BatchList::parse(bytes).write();
    else if (input.starts_with('c'))
        ControlFile::Lsteun_readSteuern(bytes).positionCount();
    else if (input.starts_with('p'))
        LastPosition::Lsteun_readLposn(bytes);
    else
        BatchValues::Lstapcom_read(bytes).Sstapcom_write();
}
