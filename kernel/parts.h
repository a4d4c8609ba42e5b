// From the parts of the input to the section model.
#pragma once

#include "kernel/model.h"
#include "kernel/section.h"

namespace vx::kernel {

/// The parts without their holes: one element each, in order. Plates without width are left out, and plates that
/// continue one another are one. Throws `CalcError` for the first part that makes no sense.
Model partsModel(const SectionInput& input);

/// The holes of the parts that `parts` models: one negative element each, in order. Throws `CalcError`.
Model cutoutsModel(const SectionInput& input, const Model& parts);

/// Whether `point` lies in one of the part's holes, where the part has no steel. The steel is the part less its holes,
/// faces included: a point on a hole's end, within the contact tolerance, lies on the steel where the part's walls go
/// on beyond that end, and in the hole where the hole reaches the free end of a flange, leg, web or plate (a notch)
/// or another hole goes on. The holes must be valid, as `cutoutsModel` found them.
bool liesInCutout(const Part& part, Point point);

/// Where a hole ends: the point on the wall's centre line, and the unit vector along the wall out of the hole.
struct CutoutEnd {
    Point at;
    Point outwards;
};

/// Both ends of each of the part's holes, in order.
std::vector<CutoutEnd> cutoutEnds(const Part& part);

/// Whether a profile's cut-out lies in a web, rather than in a flange.
inline bool liesInWeb(const partCutout& cutout) {
    return cutout.code == 2 || cutout.code == 4;
}

} // namespace vx::kernel
