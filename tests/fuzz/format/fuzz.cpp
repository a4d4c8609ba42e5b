// The format interpreter: the first line is a format; the others are read with it, and written with it again.
#include "tests/support/fuzz.h"

#include "base/format.h"
#include "base/records.h"

void fuzz(std::string_view input) {
    std::vector<std::string> lines = vx::splitLines(input);
    if (lines.size() < 2)
        return;
    const std::string format = lines.front();
    lines.erase(lines.begin());
    vx::readFree(lines.front(), 3);
    vx::formatLines(format, vx::readFormatted(format, lines, 6));
}
