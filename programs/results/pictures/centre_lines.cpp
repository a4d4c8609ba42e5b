// Plates from the centroid, and their box.
#include "programs/results/pictures/centre_lines.h"

namespace vx {

// Gives plates and their box in axes through the centroid; the shift is minus (`sy`, `sz`) if
// `Acl` is 0 and otherwise zero.
Point shiftToCentroid(const kernel::SectionResult& section) {
    return section.Acl == 0 ? -Point{section.sy, section.sz} : Point{};
}

std::vector<resultPlate> centredPlates(const kernel::SectionResult& section) {
    const Point shift = shiftToCentroid(section);
    std::vector<resultPlate> plates = section.plates;
    for (resultPlate& plate : plates) {
        plate.y0 += shift.y;
        plate.y1 += shift.y;
        plate.z0 += shift.z;
        plate.z1 += shift.z;
    }
    return plates;
}

Box Sxva_plateBox(std::span<const resultPlate> plates) {
    Box box;
    for (const resultPlate& plate : plates) {
        box.include(compute::startOf(plate));
        box.include(compute::endOf(plate));
    }
    // The width margin follows the larger side, the height margin the height alone: a 4 by 1 box
    // grows by 0.8 and 0.2 at each side.
    const Point margin = 0.2 * Point{std::max(box.width(), box.height()), box.height()};
    return {box.min - margin, box.max + margin};
}

} // namespace vx
