// The frame, the common columns, the buttons and the final check of masks 4 and 5.
#include "programs/input/stress/point_table.h"

#include "framework/fields/number_format.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "programs/input/stress/elements.h"
#include "programs/input/stress/stress_table.h"

#include <cmath>

namespace vx {
namespace {

/// From the y field to the z field, and from either to its unit in the heading.
constexpr int coordinateSpacing = 8;
// Holds what the tables of stress points and cut lines have in common. The constructor draws the
// masks and wires up the buttons, and the caller then fetches the columns and runs the table.
// Commits test one value at a time and write it into the caller's list, from which redraw takes
// the markers. What a single field cannot judge is left to check when the form is completed.
constexpr int unitIndent = 3;
constexpr int footOffset = 15;
constexpr int redrawOffset = 67;

/// A coordinate may lie outside the section's extents by the last digit of its field.
constexpr double extentsTolerance = 1e-4;

/// True, after a message that names the element, when `point` does not lie on it.
bool Qs_m4_checkPoint(const InputState& state, int element, Point point) {
    if (liesOnElement(state.input, element, point))
        return false;
    Help2(state.console, static_cast<int>(StressMessage::OutsideElement), {{22, 61}, element});
    return true;
}

TableLayout showMask(const InputState& state, const PointMask& mask) {
    Console& console = state.console;
    Eas_statusLine(console);
    rdmsk(console, solidMaskFile, mask.pictureMask);
    rdmsk(console, solidMaskFile, mask.tableMask);
    // Tabpar reads the current mask, so it must run after the table mask is read and before the
    // heading mask takes its place.
    const TableLayout layout = Tabpar(console.mask());
    if (mask.headingMask)
        rdmsk(console, solidMaskFile, *mask.headingMask);
    // For an yOffset of 13 the unit symbols go to offsets 16 and 24, two rows above the first
    // entry.
    for (const int offset : {mask.yOffset, mask.yOffset + coordinateSpacing})
        Lmprin(console, {layout.firstRow - 2, layout.left + offset + unitIndent}, 2,
               state.texts.unitSymbol(state.input.options.lengthUnit()));
    Lmtief(console, {layout.buttonRow, layout.left + footOffset}, mask.footWidth, "");
    return layout;
}

} // namespace

// The button and form callbacks capture `this`, as do the columns, so the object must stay where
// it was built for as long as the table runs.
template <class Entry>
PointTable<Entry>::PointTable(const InputState& state, const PointMask& mask, std::vector<Entry>& entries,
                              MouseRoutine mouse)
    : table(tableOf(entries, mask.maxRows, showMask(state, mask), state.texts.rowButtons)), state_(state), mask_(mask),
      entries_(entries), picture_{state.console, state.input, mask.pictureColumn, mask.markerSize} {
    const int buttonRow = table.layout.buttonRow;
    const CurrentMask labels = loadMask(solidMaskFile, mask.labelMask);
    buttons_.accept = {.cell = {buttonRow, mask.pictureColumn},
                       .label = labels.msktxt(1).substr(0, mask.mouseButtonWidth),
                       .press = [this, mouse] { return placeWithMouse(mouse); }};
    // Select-all starts where the accept button ends, for instance at column 48 + 11 = 59. It has
    // no `press` and is not added to the form, because it works only during a placement.
    buttons_.selectAll = {.cell = {buttonRow, mask.pictureColumn + mask.mouseButtonWidth},
                          .label = labels.msktxt(2).substr(0, mask.selectAllWidth)};

    table.form.add(buttons_.accept);
    table.form.add(Button{.cell = {buttonRow, table.layout.left + redrawOffset},
                          .label = state.texts.redrawLabel,
                          .hotPosition = 2,
                          .press = [this] {
                              redraw();
                              return table.cursor.column ? Next::column(0) : Next::stay();
                          }});
    table.form.pageHelp = mask.help;
    table.form.check = [this] { return check(); };
    drawSelectAllGap();
    redraw();
}

template <class Entry>
NumberField PointTable<Entry>::field(int offset, std::string_view format) const {
    return {.cell = {0, table.layout.left + offset}, .format = std::string(format), .help = mask_.help};
}

template <class Entry>
NumberColumn PointTable<Entry>::elementColumn() const {
    NumberColumn column{.field = field(mask_.elementOffset, "f2.0")};
    column.field.value = static_cast<float>(Entry{}.element);
    column.value = [this](int row) { return static_cast<float>(entries_[row].element); };
    column.commit = [this](int row, float typed) {
        const auto element = static_cast<int>(std::lround(typed));
        // Whether the row's point lies on the new element is not asked here, as the coordinates
        // may be about to change too. check asks it at the end.
        if (element < 1 || element > state_.input.elementCount())
            return refuse(state_.console, StressMessage::NoSuchElement);
        entries_[row].element = element;
        return Next::forward();
    };
    return column;
}

template <class Entry>
NumberColumn PointTable<Entry>::yColumn() const {
    return coordinateColumn(mask_.yOffset, &StoredPoint::y);
}

template <class Entry>
NumberColumn PointTable<Entry>::zColumn() const {
    return coordinateColumn(mask_.yOffset + coordinateSpacing, &StoredPoint::z);
}

template <class Entry>
NumberColumn PointTable<Entry>::coordinateColumn(int offset, float StoredPoint::*coordinate) const {
    const SectionInput& input = state_.input;
    const LengthUnit unit = input.options.lengthUnit();
    NumberColumn column{.field = field(offset, input.options.lengthFormats[2].view())};
    column.shown = [this](int row) { return hasPlace(entries_[row]); };
    column.value = [=, this](int row) { return shownLength(entries_[row].at.*coordinate, unit); };
    column.commit = [=, this, &input, format = NumberFormat(column.field.format)](int row, float typed) {
        Entry& entry = entries_[row];
        // Changes are made to a copy, so a refused value leaves the entry as it was.
        StoredPoint place = entry.at;
        // A point from the mouse has more digits than its field. Rounded, it might drop off a curved or sloping edge.
        const bool retyped = format.show(typed) == format.show(shownLength(place.*coordinate, unit));
        // Say 12.3456 is stored and its field shows 12.35. Passing through the field commits
        // 12.35, which shows the same text, and the stored digits stay. They give way to the typed
        // value if the point is not on its element.
        if (!retyped || !liesOnElement(input, entry.element, place.point()))
            place.*coordinate = storedLength(typed, unit);

        const bool isZ = coordinate == &StoredPoint::z;
        const Box extents = sectionExtents(input).grownBy(extentsTolerance);
        // Only the typed coordinate is on trial. The other is replaced by the box's minimum, which
        // always fits, since in a new row it may not have been entered yet.
        if (!extents.contains(isZ ? Point{extents.min.y, place.z} : Point{place.y, extents.min.z}))
            return refuse(state_.console, StressMessage::OutsideSection);
        // y is not tested, because moving a point from (0, 0) to (5, 7) passes through (5, 0),
        // where another point may lie.
        if (isZ && isTaken(place.point(), entry))
            return refuse(state_.console, StressMessage::PointsCoincide);
        // Must precede the redraw, which reads the place from the list.
        entry.at = place;
        if (isZ)
            redraw();
        return Next::forward();
    };
    return column;
}

template <class Entry>
void PointTable<Entry>::redraw() const {
    picture_.drawSection();
    for (const Entry& entry : entries_)
        if (hasPlace(entry))
            picture_.drawCross(entry.at.point(), Colour::FieldEntered);
}

template <class Entry>
bool PointTable<Entry>::isTaken(Point place, const Entry& self) const {
    return std::ranges::any_of(entries_, [&](const Entry& other) {
        // `self` is recognised by its address and so has to be a reference into the list; a copy
        // would find its own original.
        return &other != &self && hasPlace(other) && coincide(other.at.point(), place);
    });
}

template <class Entry>
Next PointTable<Entry>::check() const {
    // The commits do not cover this fully: a search changed back to a cut at a point regains its
    // old place without a comparison.
    for (const Entry& entry : entries_)
        if (hasPlace(entry) && isTaken(entry.at.point(), entry))
            return refuse(state_.console, StressMessage::PointsCoincide, Next::column(0));
    for (const Entry& entry : entries_)
        if (hasPlace(entry) && Qs_m4_checkPoint(state_, entry.element, entry.at.point()))
            return Next::column(0);
    return Next::forward();
}

template <class Entry>
Next PointTable<Entry>::placeWithMouse(MouseRoutine mouse) const {
    Console& console = state_.console;
    Lmknop(console, buttons_.selectAll.cell, buttons_.selectAll.label, 0, false);
    // The routine may rewrite the list. False means that no element was chosen and the list is
    // unchanged.
    const bool rewritten = mouse(picture_, buttons_, entries_);
    drawSelectAllGap();
    // Replaces the squares of the candidates with the crosses of the list.
    redraw();
    if (!rewritten)
        return Next::column(0);
    completing_ = false; // every entry is whole
    // The list may have become shorter than the row the cursor was in, so the cursor goes back to
    // the first.
    return Next::toRow(0);
}

/// An empty box stands for the select-all button while the mouse is not at work.
template <class Entry>
void PointTable<Entry>::drawSelectAllGap() const {
    const Cell cell = buttons_.selectAll.cell;
    // The whole width is cleared first, which wipes the button's label. The box is one column
    // narrower on either side: a width of 10 at column 59 gives 8 cells from column 60.
    Lmfill(state_.console, {cell.row, cell.column, 1, mask_.selectAllWidth});
    Lmtief(state_.console, {cell.row, cell.column + 1}, mask_.selectAllWidth - 2, "");
}

// The member templates are defined in this source file, so other files can link only to the types
// instantiated here. A new kind of entry needs its own line.
template class PointTable<StressPoint>;
template class PointTable<CutLine>;

} // namespace vx
