// The codec of print lists.
#include "framework/print/print_list.h"

#include "base/format.h"
#include "base/records.h"

#include <algorithm>
#include <optional>

namespace vx {

namespace {

constexpr int fieldWidth = 4;
/// The backslash, the command, the argument and the length of the text.
constexpr int headWidth = 1 + 3 * fieldWidth;

std::optional<ControlRecord> parseControlRecord(std::string_view line) {
    if (line.size() < headWidth || line.front() != '\\')
        return std::nullopt;
    const auto field = [&](int index) { return line.substr(1 + index * fieldWidth, fieldWidth); };
    const auto command = parseInteger(field(0));
    const auto argument = parseInteger(field(1));
    const auto length = parseInteger(field(2));
    // An argument that overflowed its field must not turn the record into text.
    if (!command || !length || (!argument && field(1) != "****"))
        return std::nullopt;
    return ControlRecord{PrintCommand{*command}, argument.value_or(0),
                         std::string(line.substr(headWidth, std::max(*length, 0)))};
}

std::string lineOf(const ControlRecord& record) {
    return formatted("('\\',I4,I4,I4,A)", static_cast<int>(record.command), record.argument, record.text.size(),
                     record.text);
}

} // namespace

PrintList parsePrintList(std::string_view bytes) {
    PrintList list;
    for (std::string& line : splitLines(bytes)) {
        if (auto control = parseControlRecord(line))
            list.emplace_back(std::move(*control));
        else
            list.emplace_back(std::move(line));
    }
    return list;
}

std::string writePrintList(const PrintList& list) {
    std::vector<std::string> lines;
    lines.reserve(list.size());
    for (const PrintRecord& record : list) {
        const auto* control = std::get_if<ControlRecord>(&record);
        std::string line = control ? lineOf(*control) : std::get<std::string>(record);
        // A line end or an end-of-file mark inside a text would cut the list.
        std::ranges::replace_if(
            line, [](char character) { return character == '\r' || character == '\n' || character == '\x1A'; }, ' ');
        lines.push_back(std::move(line));
    }
    return joinLines(lines);
}

} // namespace vx
