// Elements of a thin-walled section: their kind, place, outline, centroid and extents.
#include "section/thinwall/thin_section.h"

#include <algorithm>
#include <cmath>

namespace vx {

// Answers the geometric questions about elements and sections: where an element lies, what it
// covers, and where a group has its centroid and limits. Plates and profiles share one type, and
// `rolled` picks the branch in each method. `placement` is the common base: outline, point test,
// centroid and extents all go through it. `setRolled` and `take` keep angle and holes in step with
// the kind of element.
std::int32_t ThinElement::elementKind() const {
    if (!rolled)
        return 0;
    // A blank profile, as left when there is no library, must still not pass for a plate.
    const int shape = std::max(static_cast<int>(profile.kind()), 1);
    return profile.family.words.sign < 0 ? -shape : shape;
}

bool ThinElement::liesAlongY() const {
    // Half a degree of tolerance, so 0.4 still counts as along y.
    return std::abs(angle) < 0.5f;
}

Placement ThinElement::placement() const {
    // A plate is snapped to one of two directions: a stored 0.4 gives exactly 0, and 89.7 gives
    // 90. A profile keeps its angle as entered.
    const double degrees = rolled ? angle : liesAlongY() ? 0 : 90;
    return {{posY, posZ}, toRadians(degrees)};
}

Outline ThinElement::outline() const {
    return rolled ? Pr_koor_outline(Pr_help_profileDims(profile), placement())
                  : Pr_koor_outline(plateWidth, plateThickness, placement());
}

bool ThinElement::holds(Point point) const {
    return rolled ? compute::liesOnProfile(Pr_help_profileDims(profile), placement(), point)
                  : compute::liesOnPlate(plateWidth, plateThickness, placement(), point);
}

void ThinElement::setRolled(bool isRolled) {
    if (rolled != isRolled) {
        angle = 0;
        holes.clear();
    }
    rolled = isRolled;
}

void ThinElement::take(const ProfileChoice& choice) {
    // Compared before `profile` is overwritten below. A plate turned into a profile is reset as
    // well, even if the old profile data left in it match the choice.
    if (!rolled || choice.profile.family.name != profile.family.name || choice.profile.kind() != profile.kind()) {
        angle = 0;
        holes.clear();
    }
    rolled = true;
    familyIndex = choice.familyNumber;
    elementName = choice.profile.name;
    profile = choice.profile;
}

std::span<const ThinElement> ThinSection::elements() const {
    switch (kind) {
    case ThinKind::Plates:
        return plates;
    case ThinKind::Rows:
        return rows;
    default:
        // A view of one element. Like the views of the vectors it points into the section, so it
        // must not be kept across adding or removing elements.
        return {&rolledProfile, 1};
    }
}

const SectionName& ThinSection::name() const {
    return kind == ThinKind::Plates ? sectionNameS : kind == ThinKind::Rows ? sectionNameG : sectionNameW;
}

ThinElement defaultRolledElement(const ProfileDirectory& directory) {
    ThinElement element;
    element.take(
        directory.defaultChoice().value_or(ProfileChoice{.familyNumber = 1, .libraryRecord = 0, .profile = {}}));
    return element;
}

void resetThinSection(ThinSection& section, const ProfileDirectory& directory) {
    section.kind = ThinKind::Rolled;
    section.rolledProfile = defaultRolledElement(directory);
    section.plates.clear();
    section.rows.clear();
    section.sectionNameW = section.rolledProfile.profile.name;
    section.sectionNameS = section.sectionNameG = {};
}

Point Dun_vspu(std::span<const ThinElement> elements) {
    Point moment;
    double total = 0;
    for (const ThinElement& element : elements) {
        // Multiplied in double, since the braces widen the first factor. Two equal plates at y = 0
        // and y = 0.2 give a centroid at y = 0.1.
        const double area =
            element.rolled ? element.profile.values.area : double{element.plateWidth} * element.plateThickness;
        moment += element.placement().origin * area;
        total += area;
    }
    return total > 0 ? moment / total : Point{};
}

Box Dun_stes_extents(const ThinElement& element) {
    Point topLeft{-element.plateWidth / 2, -element.plateThickness / 2};
    Point size{element.plateWidth, element.plateThickness};
    if (element.rolled) {
        const ProfileDims dims = Pr_help_profileDims(element.profile);
        // Measured from the centroid, with z downwards: for h = 0.2 and a centroid height of 0.05
        // the rectangle runs from z = -0.15 to 0.05.
        topLeft = {-dims.ys, dims.centroidHeight - dims.h};
        size = {dims.width, dims.h};
    }
    const Placement place = element.placement();
    Box box;
    // All four corners are turned, since at a slanting angle any of them can be the outermost. A
    // plate of 0.2 by 0.01 at 90 degrees gives a box 0.01 wide and 0.2 high.
    for (const Point corner : {Point{}, Point{size.y, 0}, size, Point{0, size.z}})
        box.include(place(topLeft + corner));
    return box;
}

ThinExtents Dun_vzei_extents(std::span<const ThinElement> elements) {
    Box box;
    for (const ThinElement& element : elements)
        box.include(Dun_stes_extents(element));
    // The width is tested on the box as collected, not on the widened one, which would hide that
    // there is nothing to draw. An empty list is ruled out before its box is asked for a width.
    return {neverFlat(box), !elements.empty() && box.width() >= contactTolerance};
}

} // namespace vx
