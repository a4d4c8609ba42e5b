// The free text that describes a position, and its block at the head of a list.
#include "framework/positions/description.h"

#include "base/records.h"
#include "platform/os/files.h"

#include <algorithm>

namespace vx {
namespace {

constexpr std::size_t titleLength = 40;
constexpr int headingWidth = 65;
constexpr int inputPart = 1;
constexpr char endOfFileMark = '\x1A';

/// A line that began with a backslash would be a control record to the viewer.
std::string printable(const Description::Line& line) {
    return line.blank() || line.at(1) == '\\' ? " " + line.trimmed() : line.trimmed();
}

/// The lines of the file, each without its line end. A code 26 ends other text files; here it blanks only the line
/// that it begins, and elsewhere in a line it is kept as it stands.
std::vector<std::string> descriptionLines(std::string_view bytes) {
    std::vector<std::string> text = splitAllLines(bytes);
    for (std::string& line : text)
        if (line.starts_with(endOfFileMark))
            line.clear();
    return text;
}

} // namespace

Description Description::parse(std::string_view bytes, Nul nul) {
    std::vector<std::string> text = descriptionLines(bytes);
    text.resize(lineCount);
    Description description;
    for (int index = 0; index < lineCount; ++index) {
        if (nul == Nul::Blank)
            std::ranges::replace(text[index], '\0', ' ');
        description.lines[index] = text[index];
    }
    return description;
}

std::string Description::write() const {
    std::vector<std::string> text;
    for (const Line& line : lines)
        text.emplace_back(line.view());
    return joinLines(text);
}

Description Dat0_readFile(std::string_view path) {
    return Description::parse(os::readFileIfExists(path).value_or(""));
}

Description Dat0_readWork(std::string_view path) {
    return Description::parse(os::readFileIfExists(path).value_or(""), Description::Nul::Kept);
}

void Potxa(PrintStream& print, std::string_view positionName, std::string_view title, const Description& description) {
    print.Zeilzn(PrintCommand::BeginList);
    print.Zeilzn(PrintCommand::Heading, 0, "POSITIONSBESCHREIBUNG");
    const std::string heading =
        "POS.: " + padded(positionName, Lmstrl(positionName)) + "   " + std::string(title.substr(0, titleLength));
    print.emptyLine();
    print.emptyLine();
    print.Fnwz7(padded(heading, headingWidth));
    print.emptyLine();
    print.emptyLine();
    print.Zeilzn(PrintCommand::BeginPart, inputPart);

    int used = Description::lineCount;
    while (used > 0 && description.lines[used - 1].blank())
        --used;
    for (int index = 0; index < used; ++index)
        print.Fnwz7(printable(description.lines[index]));
    if (used > 0)
        print.emptyLine();
}

} // namespace vx
