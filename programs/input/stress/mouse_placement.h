// Placing stress points and cut lines with the mouse. A click on an element offers the points of its outline beside
// those of the list, and a click on one of these candidates selects or drops it.
#pragma once

#include "framework/fields/form.h"
#include "programs/input/stress/point_picture.h"

namespace vx {

/// The mask draws both buttons. Only `accept` ends the placement.
struct PlacementButtons {
    Button accept;
    Button selectAll;
};

/// Lets the user choose the stress points in the picture, which must be on the screen. False when no element was
/// clicked, so that the list is as it was.
bool Nsp_maus(const PointPicture& picture, const PlacementButtons& buttons, std::vector<StressPoint>& points);

/// The same for the cut lines through a point. The searches move to the front, and kept lines keep their widths.
bool Ssp_maus(const PointPicture& picture, const PlacementButtons& buttons, std::vector<CutLine>& lines);

} // namespace vx
