// The two lists of the load takeover.
#include "framework/loadbind/takeover.h"

#include "base/format.h"
#include "base/records.h"
#include "framework/batch/batch_values.h"
#include "framework/fields/line_editor.h"
#include "framework/files/path_file.h"
#include "framework/files/position_names.h"
#include "platform/os/files.h"
#include "suite/project/position_list.h"

namespace vx {
namespace {

constexpr int loadsKind = 7;
constexpr std::size_t indexEntryLength = 30;
constexpr std::string_view freeIndexEntry = "xxxxxxxxxxxxxxxx";
/// The end of a record of `pos_dum`: the position belongs to every class by which a list might be narrowed.
constexpr std::string_view everyClass = "\xFF\xFF\xFF\xFF";

constexpr int visibleEntries = 10;
constexpr int positionListWidth = 18;
constexpr int loadListWidth = 28;
constexpr int scrollBarColumns = 3;

// A line of the loads file. Its value stands in the same columns of the list.
constexpr int loadNameWidth = 15;
constexpr int valueColumn = 20;
constexpr int valueWidth = 8;

std::string currentProjectDirectory() {
    const std::string line = CurrentProjectFile::parse(os::readFile("NAMPR.TXT")).directory;
    return line.substr(0, line.rfind('\\') + 1);
}

/// The positions that have a loads file, with their numbers as values. The work file `pos_dum` mirrors them.
std::vector<ChoiceEntry> positionEntries(const std::string& directory) {
    const ControlFile control = readControlFile(directory);
    const DirectRecords index(indexEntryLength, os::readFile(directory + "POSITN"));
    const std::vector<PositionRecord> records = readPositionList(directory);

    std::vector<ChoiceEntry> entries;
    std::string workList;
    const int last = std::min({control.positionCount(), index.count(), static_cast<int>(records.size())});
    for (int number = 1; number <= last; ++number) {
        const std::string name(index.read(number).substr(0, positionNameWidth));
        if (name == freeIndexEntry || !records[number - 1].hasKind(loadsKind))
            continue;
        entries.push_back({.text = " " + name, .value = static_cast<float>(number)});
        workList += formatted("(A,I5,A)", name, number, everyClass);
    }
    os::writeFile("pos_dum", workList);
    return entries;
}

bool passes(std::string_view line, const LoadFilter& filter) {
    const bool byKind = filter == "M" || filter == "H";
    return filter.blank() || (byKind ? line.starts_with(filter.at(1)) : filter == columns(line, 1, filter.width));
}

std::vector<ChoiceEntry> loadEntries(std::string_view file, const LoadFilter& filter) {
    std::vector<ChoiceEntry> entries;
    for (const std::string& line : splitLines(file)) {
        const std::string value = columns(line, valueColumn, valueColumn + valueWidth - 1);
        constexpr int impliedDecimals = 3;
        const std::optional<double> number = readRealField(value, impliedDecimals);
        if (isBlank(line) || !number || !passes(line, filter))
            continue;
        // Without its point, the text would be read as a thousand times the value.
        const bool hasPoint = value.find('.') != std::string::npos;
        const int digits = static_cast<int>(trim(value).size());
        entries.push_back({.text = " " + columns(line, 1, loadNameWidth) + " = " + value,
                           .code = hasPoint ? value : formatFixed(*number, valueWidth + 2, impliedDecimals),
                           .hotPosition = valueColumn + Lmstrl(value) - digits,
                           .hotLength = digits});
    }
    return entries;
}

/// Below the field; beside it where there is no room, and to its left where there is none on the right.
Cell originOf(const TextField& field, int entryCount, int width) {
    const int rows = std::min(entryCount, visibleEntries);
    const int columns = width + (entryCount > rows ? scrollBarColumns : 0);
    Cell origin{field.cell.row + 2, field.cell.column};
    if (origin.row + rows > screenRows)
        origin = {screenRows - rows - 1, field.cell.column + field.length + 1};
    if (origin.column + columns > screenColumns)
        origin.column = std::max(field.cell.column - columns - 1, 2);
    return origin;
}

std::optional<ChoiceEntry> choose(Console& console, const TextField& field, std::vector<ChoiceEntry> entries,
                                  int width) {
    if (entries.empty()) {
        Belmsk(console);
        return std::nullopt;
    }
    const ChoiceList list{.entries = entries,
                          .origin = originOf(field, static_cast<int>(entries.size()), width),
                          .width = width,
                          .visibleCount = visibleEntries};
    const LineResult result =
        Strinp(console,
               {.cell = field.cell, .text = padded("", field.length), .help = field.help, .list = list, .selected = 0});
    return result.entry ? std::optional(entries[*result.entry]) : std::nullopt;
}

} // namespace

std::optional<std::string> Lmlast(Console& console, const TextField& field, const LoadFilter& filter) {
    try {
        const std::string directory = currentProjectDirectory();
        const auto position = choose(console, field, positionEntries(directory), positionListWidth);
        if (!position)
            return std::nullopt;
        const std::string file = os::readFile(directory + Posnsr(static_cast<int>(position->value), loadsKind));
        const auto load = choose(console, field, loadEntries(file, filter), loadListWidth);
        return load ? std::optional(std::string(trim(load->code))) : std::nullopt;
    } catch (const os::FileError&) {
        Belmsk(console);
        return std::nullopt;
    }
}

FieldResult<std::string> AlfeinWithTakeover(Console& console, TextField field, const LoadFilter& filter) {
    for (;;) {
        FieldResult<std::string> result = Alfein(console, field);
        if (result.exit != FieldExit::Enter || !equalsIgnoringCase(trim(result.value), "L"))
            return result;
        const std::optional<std::string> value = Lmlast(console, field, filter);
        if (value && std::ssize(*value) > field.length) // cut, it would be another number
            Belmsk(console);
        else if (value)
            field.text = *value;
    }
}

} // namespace vx
