// Mask 4: the table of stress points.
#include "programs/input/stress/point_table.h"
#include "programs/input/stress/stress_masks.h"

namespace vx {

// Runs the table of stress points, which is PointTable with its three common columns and nothing
// added. It has no extra heading mask, and Nsp_maus does the work of the mouse button.
FieldExit Qs_m4(const InputState& state) {
    constexpr PointMask mask{.pictureMask = 60,
                             .tableMask = 61,
                             .headingMask = std::nullopt,
                             .labelMask = 62,
                             .maxRows = StressInput::maxPoints,
                             .help = {-42},
                             .elementOffset = 7,
                             .yOffset = 12,
                             .pictureColumn = 35,
                             .mouseButtonWidth = 18,
                             .selectAllWidth = 16,
                             .footWidth = 13,
                             .markerSize = 4};
    PointTable<StressPoint> points(state, mask, state.input.stress.points, Nsp_maus);
    // z follows y because only the commit of z compares the whole point with the others and
    // redraws the markers.
    points.table.columns = {points.elementColumn(), points.yColumn(), points.zColumn()};
    points.awaitCompletion();
    return tabelle_run(state.console, points.table);
}

} // namespace vx
