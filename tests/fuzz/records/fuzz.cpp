// The code pages and the framing of sequential unformatted files.
#include "tests/support/fuzz.h"

#include "base/code_page.h"
#include "base/records.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    vx::toDos(input);
    const std::vector<std::string> records = vx::splitFramedRecords(input);
    if (vx::splitFramedRecords(vx::joinFramedRecords(records)) != records)
        std::abort();
}
