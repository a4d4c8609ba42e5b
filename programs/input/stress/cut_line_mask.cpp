// Mask 5: the table of cut lines.
#include "programs/input/stress/point_table.h"
#include "programs/input/stress/stress_masks.h"
#include "programs/input/stress/stress_table.h"
#include "section/draw/notices.h"

#include <cmath>

namespace vx {
namespace {

using CutTable = PointTable<CutLine>;

// Builds the table of cut lines and runs it. Qs_m5 picks the layout for a solid or a thin-walled
// section, takes the element and coordinate columns from PointTable and adds those for the kind
// and the widths. The columns write straight into the input's list, so an accepted value is kept
// at once. The element and kind columns share one rule, tested before either stores: an element
// may have only one search.
PointMask cutLineMask(bool solid) {
    return {.pictureMask = 80,
            .tableMask = 81,
            .headingMask = solid ? 83 : 82,
            .labelMask = 84,
            .maxRows = StressInput::maxCutLines,
            .help = {-52, solid ? 54 : 55},
            .elementOffset = 6,
            .yOffset = 13,
            .pictureColumn = 48,
            .mouseButtonWidth = 11,
            .selectAllWidth = 10,
            .footWidth = 26,
            .markerSize = 3};
}

/// Whether a line other than that of `row` asks for the largest shear stress of `element`.
bool isSearched(const std::vector<CutLine>& lines, int element, int row) {
    return std::ranges::any_of(lines, [&](const CutLine& other) {
        // Rows are told apart by address, so a row does not count itself, but another row with
        // equal contents does count.
        return &other != &lines[row] && other.kind == CutKind::Search && other.element == element;
    });
}

/// A search cannot move to an element that has one.
NumberColumn elementColumn(const InputState& state, const CutTable& cuts) {
    NumberColumn column = cuts.elementColumn();
    // The common commit lives on in `store` and still tests the number's range. With a search on
    // element 3 in row 0, typing 3 in row 2 is refused if that row is a search too, and passed on
    // if it cuts at a point.
    column.commit = [&state, store = column.commit](int row, float typed) {
        const std::vector<CutLine>& lines = state.input.stress.cutLines;
        if (lines[row].kind == CutKind::Search && isSearched(lines, static_cast<int>(std::lround(typed)), row))
            return refuse(state.console, StressMessage::SecondSearch);
        return store(row, typed);
    };
    return column;
}

/// "J" for a search. That keeps its point and widths, unseen, for a change back.
NumberColumn kindColumn(const InputState& state, const CutTable& cuts) {
    std::vector<CutLine>& lines = state.input.stress.cutLines;
    NumberColumn column{.field = cuts.field(10, "f1.0")};
    column.field.yesNo = true;
    column.value = [&lines](int row) { return static_cast<float>(lines[row].kind); };
    column.commit = [&](int row, float typed) {
        const CutKind kind = typed == 0 ? CutKind::AtPoint : CutKind::Search;
        if (kind == CutKind::Search && isSearched(lines, lines[row].element, row))
            return refuse(state.console, StressMessage::SecondSearch);
        // `exchange` stores the new kind and yields the old one, so the picture is redrawn only
        // after a real change.
        if (std::exchange(lines[row].kind, kind) != kind)
            cuts.redraw();
        return Next::forward();
    };
    return column;
}

NumberColumn widthColumn(const InputState& state, const CutTable& cuts, int offset, float CutLine::*width) {
    std::vector<CutLine>& lines = state.input.stress.cutLines;
    NumberColumn column{.field = cuts.field(offset, "f5.1")};
    column.shown = [&lines](int row) { return hasPlace(lines[row]); };
    column.value = [&lines, width](int row) { return lines[row].*width; };
    column.commit = [&, width](int row, float typed) {
        // True means refused: the old width remains and the cursor stays in the field.
        if (Qs_errl_nonNegative(state.console, typed, static_cast<int>(StressMessage::NegativeWidth)))
            return Next::stay();
        lines[row].*width = typed;
        cuts.redraw();
        return Next::forward();
    };
    return column;
}

} // namespace

FieldExit Qs_m5(const InputState& state) {
    const bool solid = state.input.options.isSolid();
    CutTable cuts(state, cutLineMask(solid), state.input.stress.cutLines, Ssp_maus);
    // These columns keep references to `cuts`, which must outlive them. It does, as a local that
    // lasts until tabelle_run returns.
    cuts.table.columns = {elementColumn(state, cuts), kindColumn(state, cuts), cuts.yColumn(), cuts.zColumn(),
                          widthColumn(state, cuts, solid ? 30 : 33, &CutLine::width1)};
    // A solid section shows two widths, at offsets 30 and 36; otherwise a single one stands at 33.
    if (solid)
        cuts.table.add(widthColumn(state, cuts, 36, &CutLine::width2));
    cuts.awaitCompletion();
    return tabelle_run(state.console, cuts.table);
}

} // namespace vx
