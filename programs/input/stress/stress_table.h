// What the three tables of the stress input share: their messages, and how they edit a list.
#pragma once

#include "framework/fields/table.h"
#include "framework/masks/help_boxes.h"
#include "programs/input/record/section_input.h"

namespace vx {

/// The numbered messages of the stress input. Their texts are in the help base "sxverte".
enum class StressMessage {
    NegativeWidth = -1,
    NoSuchElement = -41,
    SelectionFull = -43,
    NotAllSelected = -44,
    PointsCoincide = -45,
    NoLoad = -46,
    OutsideSection = -47,
    OutsideElement = -51,
    SecondSearch = -53,
};

/// Shows `message`, and lets the input go on at `resume`.
inline Next refuse(Console& console, StressMessage message, Next resume = Next::stay()) {
    Pomoc_help(console, static_cast<int>(message));
    return resume;
}

/// A table without columns whose rows are `entries`. A new row is a cleared entry.
template <class Entry>
Table tableOf(std::vector<Entry>& entries, int maxRows, const TableLayout& layout, const RowButtons& buttons) {
    return {.layout = layout,
            .maxRows = maxRows,
            .rowCount = [&entries] { return static_cast<int>(entries.size()); },
            .insert = [&entries](int row) { entries.insert(entries.begin() + row, Entry{}); },
            .remove = [&entries](int row) { entries.erase(entries.begin() + row); },
            .buttons = buttons};
}

/// Whether an entry has a place in the section: every stress point, and every cut line that is no search.
constexpr bool hasPlace(const StressPoint& /*point*/) {
    return true;
}

constexpr bool hasPlace(const CutLine& line) {
    return line.kind == CutKind::AtPoint;
}

} // namespace vx
