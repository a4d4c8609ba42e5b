// The table of points of a free polygon.
#include "framework/fields/table.h"
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "section/geometry/outline.h"
#include "section/solid/part_outline.h"
#include "section/solid/part_window.h"
#include "section/solid/shape_table.h"

namespace vx {
namespace {

/// Holds the caption of the origin button; the mask before it is the table's frame.
constexpr int captionMask = 25;

StoredPoint& pointAt(const PartWindow& window, int row) {
    return window.part.points.at(static_cast<std::size_t>(row));
}

NumberColumn coordinateColumn(const PartWindow& window, int column, float StoredPoint::*coordinate) {
    return {.field = window.lengthField({0, column}), .value = [&window, coordinate](int row) {
                return shownLength(pointAt(window, row).*coordinate, window.unit);
            }};
}

NumberColumn yColumn(const PartWindow& window, int column) {
    NumberColumn result = coordinateColumn(window, column, &StoredPoint::y);
    result.commit = [&window](int row, float typed) {
        pointAt(window, row).y = storedLength(typed, window.unit);
        return Next::forward();
    };
    return result;
}

/// The z completes a point: only now can it be told from the others, and drawn.
NumberColumn zColumn(const PartWindow& window, int column) {
    NumberColumn result = coordinateColumn(window, column, &StoredPoint::z);
    result.commit = [&window](int row, float typed) {
        StoredPoint& point = pointAt(window, row);
        const StoredPoint changed{point.y, storedLength(typed, window.unit)};
        for (const StoredPoint& other : window.part.points) {
            if (&other != &point && coincide(other.point(), changed.point())) {
                showComplaint(window.console, {SolidMessage::PointExists});
                return Next::stay();
            }
        }
        point = changed;
        window.redraw();
        return Next::forward();
    };
    return result;
}

/// Moves the points until the polygon touches both axes. The insertion point stays, so the part moves in the section.
/// The table then starts afresh, every point whole.
Next moveToOrigin(const PartWindow& window, bool& completing) {
    const Box box = boundingBox(partCorners(window.part));
    if (box.empty() || box.min == Point{})
        return Next::stay();
    for (StoredPoint& point : window.part.points)
        point = {static_cast<float>(point.y - box.min.y), static_cast<float>(point.z - box.min.z)};
    completing = false;
    window.redraw();
    return Next::toRow(0);
}

} // namespace

void Dic_poly_input(const PartWindow& window) {
    Console& console = window.console;
    std::vector<StoredPoint>& points = window.part.points;
    const ShapeDescription& shape = describe(SolidShape::FreePolygon);

    rdmsk(console, solidMaskFile, shape.mask);
    const TableLayout layout = Tabpar(console.mask());
    rdmsk(console, solidMaskFile, captionMask);
    for (const int offset : {9, 17})
        Lmprin(console, {layout.firstRow - 2, layout.left + offset}, 2, window.texts.unitSymbol(window.unit));

    Table table{.layout = layout, .maxRows = maxPolygonPoints, .buttons = window.texts.rowButtons};
    bool completing = false; // the last point, started on the empty row, awaits its z
    table.rowCount = [&] { return static_cast<int>(points.size()); };
    table.add(yColumn(window, layout.left + 5));
    table.add(zColumn(window, layout.left + 15));
    table.insert = [&](int row) { points.insert(points.begin() + row, StoredPoint{}); };
    table.remove = [&](int row) { points.erase(points.begin() + row); };
    table.rowsChanged = [&] { window.redraw(); };
    table.form.pageHelp = {shape.help};
    table.form.add(Button{.cell = {layout.buttonRow, layout.left + 18},
                          .label = msktxt(console, 1).substr(0, 8),
                          .hotPosition = 2,
                          .press = [&] { return moveToOrigin(window, completing); }});
    table.form.add(window.redrawButton());
    table.form.check = [&] {
        const auto complaint = checkPart(window.part);
        if (!complaint)
            return Next::forward();
        showComplaint(console, *complaint);
        return Next::column(0);
    };
    awaitCompletion(table, completing);
    tabelle_run(console, table);
}

} // namespace vx
