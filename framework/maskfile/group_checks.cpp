// The limits of a mask group, which the reader and the converter both enforce.
#include "base/error.h"
#include "framework/maskfile/mask_file.h"
#include "framework/screen/colour.h"

#include <algorithm>

namespace vx {
namespace {

using Complaint = std::optional<std::string>;

// Far above what any mask needs, and far enough below the range of int that sums and pixel products stay within it.
constexpr int parameterLimit = 99'999;
// A frame's corner may lie anywhere on a 640 x 350 screen.
constexpr int offsetLimit = 640;

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool isColourOrDefault(int index) {
    return within(index, 0, colourCount);
}

Complaint checkPlace(CellRect area) {
    if (fitsMaskArea(area))
        return std::nullopt;
    return "die Gruppe liegt nicht in den Zeilen 1 bis 24 und den Spalten 1 bis 80";
}

Complaint checkFrame(std::string_view line) try {
    const MaskFrame frame = parseMaskFrame(line);
    const auto onScreen = [](Cell cell) {
        return within(cell.row, 1, screenRows) && within(cell.column, 1, screenColumns);
    };
    if (!onScreen(frame.first) || !onScreen(frame.last) ||
        !std::ranges::all_of(frame.offsets, [](int offset) { return within(offset, -offsetLimit, offsetLimit); }))
        return "ein Rahmen liegt außerhalb des Bildschirms";
    if (!within(frame.colour, 1, colourCount))
        return "ein Rahmen hat eine unbekannte Farbe";
    return std::nullopt;
} catch (const DataError&) {
    return "ein Rahmen besteht nicht aus ganzen Zahlen";
}

Complaint checkFrames(const MaskGroup& group) {
    if (group.parameter(1) < 0)
        return "die Zahl der Textzeilen vor den Rahmen ist negativ";
    for (auto line = static_cast<std::size_t>(group.parameter(1)); line < group.lines.size(); ++line)
        if (Complaint complaint = checkFrame(group.lines[line]))
            return complaint;
    return std::nullopt;
}

Complaint checkGraphic(const MaskGroup& group) {
    if (group.lines.empty() || !within(group.parameter(4), 1, maskLineWidth))
        return "der Name der Grafik fehlt";
    return checkPlace(group.graphicArea());
}

Complaint checkList(const MaskGroup& group) {
    const int firstValueColumn = group.parameter(6) / 100;
    const int valueColumns = group.parameter(6) % 100;
    if (!within(group.parameter(1), 0, screenRows) || !within(group.parameter(2), 0, screenColumns) ||
        !within(group.parameter(4), 0, screenColumns + 1 - std::max(group.parameter(2), 1)))
        return "die Liste liegt außerhalb des Bildschirms";
    if (!within(group.parameter(7), 0, maskMaxLines))
        return "eine Liste hat höchstens 24 Einträge";
    if (valueColumns > 0 && !within(firstValueColumn, 1, maskLineWidth + 1 - valueColumns))
        return "die Wertspalten der Liste liegen nicht in den Spalten 1 bis 80";
    return std::nullopt;
}

} // namespace

Complaint checkMaskGroup(const MaskGroup& group) {
    if (!std::ranges::all_of(group.parameters,
                             [](int value) { return within(value, -parameterLimit, parameterLimit); }))
        return "ein Parameter ist zu groß";
    switch (group.type) {
    case GroupType::Box:
        if (!isColourOrDefault(group.parameter(5)) || !isColourOrDefault(group.parameter(6)))
            return "die Farbe ist unbekannt";
        [[fallthrough]];
    case GroupType::Text:
        return group.lines.empty() ? std::nullopt : checkPlace(group.area());
    case GroupType::Graphic:
        return checkGraphic(group);
    case GroupType::Frames:
        return checkFrames(group);
    case GroupType::List:
        return checkList(group);
    case GroupType::Table:
        // Hundreds and thousands of the row count ask for the strips.
        return checkPlace({group.parameter(1), group.parameter(2),
                           static_cast<int>(group.lines.size()) + group.parameter(5) % 100 + 2, group.parameter(4)});
    default:
        return std::nullopt;
    }
}

} // namespace vx
