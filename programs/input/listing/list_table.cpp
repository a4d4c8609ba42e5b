// Titles and heads of the tables in the input listing.
#include "programs/input/listing/list_table.h"

#include "base/text.h"

namespace vx {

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
    stream.emptyLine();
    stream.Zeilzn(PrintCommand::EndHead);
}

void blankColumns(std::string& line, int first, int last) {
    overwrite(line, first, padded("", last - first + 1));
}

} // namespace vx
