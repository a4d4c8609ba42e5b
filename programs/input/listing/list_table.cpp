// Titles and heads of the tables in a list.
#include "programs/input/listing/list_table.h"

#include "base/text.h"
#include "framework/masks/mask_print.h"

namespace vx {

// Wraps titles, table heads and paragraphs in the print commands that control page breaks and
// headings. A title's commands go out before its text, so `keptLines` has to count the title line
// itself.
void printTitle(PrintStream& stream, const BlockTitle& title) {
    stream.Zeilzn(PrintCommand::KeepTogether, title.keptLines);
    stream.Zeilzn(PrintCommand::Heading, 0, columns(title.line, 1, title.headingLength));
    stream.Wprint(title.line);
}

void printTableHead(PrintStream& stream, std::initializer_list<std::string> lines) {
    stream.emptyLine();
    stream.Zeilzn(PrintCommand::BeginHead);
    for (const std::string& line : lines)
        stream.Wprint(line);
    // Sent before `EndHead`, so this empty line is repeated with the head.
    stream.emptyLine();
    stream.Zeilzn(PrintCommand::EndHead);
}

void printParagraph(PrintStream& stream, const CurrentMask& mask, int first, int last) {
    stream.emptyLine();
    Txtsch_printLines(stream, mask, first, last);
}

} // namespace vx
