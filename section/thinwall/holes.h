// Holes in plates and rolled profiles: where they may lie, and the piece of wall that each one takes away.
#pragma once

#include "section/thinwall/thin_section.h"

#include <optional>

namespace vx {

/// The largest hole: that for an M36 bolt.
constexpr double maxHoleSize = 0.037;

/// The largest angle, in degrees, that a hole may take of a round tube.
constexpr double maxTubeHoleAngle = 15;

/// Whether the element is a round tube, whose holes have an angle in place of a side and a position.
bool isRoundTube(const ThinElement& element);

/// The angle in degrees that a hole of this size takes of a round tube's mean circumference.
double tubeHoleAngle(const ProfileDims& tube, double size);

/// Whether the hole stands out of its side of the profile.
bool Dun_wtlo(const ProfileDims& dims, const ThinHole& hole);

/// Whether the hole stands out of a plate of this width.
bool holeLeavesPlate(double plateWidth, const ThinHole& hole);

/// Whether two holes of a plate share any length. End to end they do not.
bool Dun_sloc_holesOverlap(const ThinHole& first, const ThinHole& second);

/// The same for a profile: only holes on one side can overlap, and in a round tube they are compared by angle.
bool Dun_wloc_holesOverlap(const ProfileDims& dims, const ThinHole& first, const ThinHole& second);

/// The rectangle that a hole cuts through its wall, measured to the right and upwards from the lower left
/// corner of the profile. None for a round tube, or for a side that the shape does not have.
std::optional<Box> Dun_wzlo_holeRect(const ProfileDims& dims, const ThinHole& hole);

/// The ring sector that a hole cuts out of a round tube, about the tube's centre.
Outline Dun_wzlo_tubeHole(const ProfileDims& tube, const ThinHole& hole);

/// The piece that a hole takes out of its element, in section coordinates; empty when it has no shape.
Outline holeOutline(const ThinElement& element, const ThinHole& hole);

} // namespace vx
