// Reading and writing the help index and the help text.
#include "framework/helpfile/help_file.h"

#include "base/format.h"
#include "base/records.h"
#include "base/text.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <cstdlib>

namespace vx {
namespace {

// The length follows from the format: 2 * 4 + 12 + 4 * 2 = 28. Change them together.
constexpr int indexRecordLength = 28;
constexpr int metafileNameWidth = 12;
constexpr std::string_view indexFormat = "(2I4,A12,4I2)";
// A text that is called by its positive number ends on this row.
constexpr int footRow = 23;

struct IndexRecord {
    int firstLine = 0;
    int lastLine = 0;
    std::string metafile;
    CellRect window;
};

// The wide type holds the magnitude of even the lowest int. The division drops an incomplete
// record at the end of the index, so `substr` gets a whole one.
std::optional<IndexRecord> readIndex(std::string_view index, long long number) {
    if (number < 1 || number > std::ssize(index) / indexRecordLength)
        return std::nullopt;
    try {
        const FormatValues values =
            readFormatted(indexFormat, index.substr((number - 1) * indexRecordLength, indexRecordLength));
        const auto integer = [&](int place) { return static_cast<int>(values.at(place).integer()); };
        // The record stores column, row, columns, rows, while `CellRect` takes row, column, rows,
        // columns; hence the swapped places. `writeHelpFiles` swaps them back.
        return IndexRecord{
            integer(0), integer(1), values.at(2).text(), {integer(4), integer(3), integer(6), integer(5)}};
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// `window` cut to what a help text can fill, and pushed onto the screen.
CellRect fitted(CellRect window) {
    // The size is cut before the position, because the limits for row and column depend on it.
    window.rows = std::min(window.rows, helpMaxLines);
    window.columns = std::min(window.columns, helpLineWidth);
    window.row = std::clamp(window.row, 1, statusRow - window.rows);
    window.column = std::clamp(window.column, 1, screenColumns + 1 - window.columns);
    return window;
}

std::string stem(std::string_view base) {
    constexpr std::size_t longest = 9;
    // Without a blank `find` gives npos, and the nine characters decide.
    return std::string(base.substr(0, std::min(base.find(' '), longest)));
}

} // namespace

std::string helpIndexName(std::string_view base) {
    return stem(base) + ".num";
}

std::string helpTextName(std::string_view base) {
    return stem(base) + ".hlp";
}

std::optional<HelpEntry> parseHelpText(const HelpFiles& files, int number) {
    const std::optional<IndexRecord> record = readIndex(files.index, std::llabs(number));
    if (!record || record->firstLine < 1 || record->lastLine < record->firstLine)
        return std::nullopt;
    // Longer texts lose their end, not their beginning.
    const int count = std::min(record->lastLine - record->firstLine + 1, helpMaxLines);
    // Three lines take rows 21 to 23. A full 24 would begin at row 0, and `fitted` then moves the
    // window to row 1.
    const CellRect window = number > 0 ? CellRect{footRow + 1 - count, 2, count, helpLineWidth} : record->window;
    // The last line to be shown must lie completely in the text file; lines cut off by the maximum
    // above aren't checked.
    if (window.rows < 1 || window.columns < 1 || record->firstLine + count - 1 > std::ssize(files.text) / helpLineWidth)
        return std::nullopt;
    HelpEntry entry{fitted(window), {}, {}};
    // A record's own window may have fewer rows or columns than the text, so lines and characters
    // beyond it are left out.
    for (int line = 0; line < std::min(count, entry.window.rows); ++line)
        entry.lines.push_back(files.text.substr((record->firstLine - 1 + line) * helpLineWidth, entry.window.columns));
    return entry;
}

std::optional<HelpEntry> parseHelpPicture(std::string_view index, int number) {
    const std::optional<IndexRecord> record = readIndex(index, number);
    // Unlike a text's window, a picture's is not adjusted: one that doesn't fit the mask area
    // makes the picture count as absent.
    if (!record || !fitsMaskArea(record->window))
        return std::nullopt;
    const std::string name(trim(untilNul(record->metafile)));
    if (name.empty() || !os::isPlainName(name))
        return std::nullopt;
    return HelpEntry{record->window, {}, name};
}

HelpFiles writeHelpFiles(const std::map<int, HelpEntry>& entries) {
    DirectRecords index(indexRecordLength);
    DirectRecords text(helpLineWidth);
    for (const auto& [number, entry] : entries) {
        // An entry without lines stores 0 for both line numbers, which `parseHelpText` takes as no
        // text. Otherwise its lines follow those of the entry before, and the range includes both
        // ends.
        const int first = entry.lines.empty() ? 0 : text.count() + 1;
        for (const std::string& line : entry.lines)
            text.write(text.count() + 1, line, ' ');
        const int last = entry.lines.empty() ? 0 : text.count();
        const auto [row, column, rows, columns] = entry.window;
        const FormatValues values{first, last, padded(entry.metafile, metafileNameWidth), column, row, columns, rows};
        index.write(number, formatLine(indexFormat, values, Overflow::Throw), ' ');
    }
    return {index.bytes(), text.bytes()};
}

} // namespace vx
