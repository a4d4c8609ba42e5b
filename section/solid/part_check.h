// Whether one solid part is a sound shape. Pure: the callers show the complaints.
#pragma once

#include "section/solid/messages.h"
#include "section/solid/solid_section.h"

#include <optional>
#include <span>

namespace vx {

/// The first rule that a part breaks.
struct PartComplaint {
    SolidMessage message;
    /// The input field to return to, from 0. The free polygon names none.
    int field = 0;
    /// With `PointsCoincide`: the numbers of the two points, from 1.
    int firstPoint = 0;
    int secondPoint = 0;

    bool operator==(const PartComplaint&) const = default;
};

/// Checks the dimensions of a part, or the points of a free polygon.
std::optional<PartComplaint> checkPart(const SolidPart& part);

/// Checks the value just typed into a field (from 0); `part` already holds it. Later fields are not
/// looked at, since the user has yet to reach them.
std::optional<PartComplaint> checkField(const SolidPart& part, int field);

/// Checks the corners of a free polygon: three or more, all distinct, around an area, and no edge
/// crossing or touching another.
std::optional<PartComplaint> Dic_poly_check(std::span<const Point> corners);

/// Whether `point` lies within the box of the edge from `from` to `to`, widened by 1e-7 m.
bool Dic_poly_pointInEdgeBox(Point from, Point to, Point point);

} // namespace vx
