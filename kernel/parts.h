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

/// Whether `point` lies in one of the part's holes, where the part has no steel. A point on a hole's end, within the
/// contact tolerance, lies on the steel. The holes must be valid, as `cutoutsModel` found them.
bool liesInCutout(const Part& part, Point point);

/// Whether a profile's cut-out lies in a web, rather than in a flange.
inline bool liesInWeb(const partCutout& cutout) {
    return cutout.code == 2 || cutout.code == 4;
}

} // namespace vx::kernel
