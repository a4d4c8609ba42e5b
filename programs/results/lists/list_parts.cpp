// What the tables of the results have in common.
#include "programs/results/lists/list_parts.h"

#include "base/text.h"
#include "framework/masks/mask_print.h"

namespace vx {

// Writes a table's title, its repeated head and the notes under it to the print stream, with the
// commands that hold lines together.
void printTitle(PrintStream& print, const CurrentMask& mask, int headingLength, int linesKeptTogether) {
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, linesKeptTogether);
    print.Zeilzn(PrintCommand::Heading, 0, columns(mask.msktxt(1), 1, headingLength));
}

void printTableHead(PrintStream& print, std::initializer_list<std::string> lines) {
    print.Zeilzn(PrintCommand::BeginHead);
    for (const std::string& line : lines)
        print.Wprint(line);
    // Comes before EndHead, so the empty line belongs to the head and returns with it on each
    // page.
    print.emptyLine();
    print.Zeilzn(PrintCommand::EndHead);
}

void printNote(PrintStream& print, const CurrentMask& mask, int first, int last) {
    print.emptyLine();
    Txtsch_printLines(print, mask, first, last);
}

} // namespace vx
