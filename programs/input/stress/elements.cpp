// Finding the elements of either kind of section by number and by place.
#include "programs/input/stress/elements.h"

#include "section/geometry/circle.h"
#include "section/geometry/plane.h"
#include "section/solid/part_outline.h"
#include "section/solid/section_picture.h"

namespace vx {
namespace {

// Answers which element a point belongs to, for typed numbers and for mouse clicks alike. Numbers
// count from 1 and are checked before they index the parts or plates. elementAt gathers the
// elements near a point with their outlines and gaps, sorts them by gap, and passes over those
// that surround another one nearby.
struct NearElement {
    int number;
    Outline outline;
    double gap;
};

/// How far `point` lies outside the outline.
double gapTo(const Outline& outline, Point point) {
    // Infinity lets an outline without edges fail a finite reach. Inside, the gap is 0 and no edge
    // can lower it.
    double gap = encloses(outline, point) ? 0 : std::numeric_limits<double>::infinity();
    for (std::size_t end = 1; end < outline.size(); ++end)
        gap = std::min(gap, distanceToSegment(outline[end - 1], outline[end], point));
    return gap;
}

bool surrounds(const Outline& outer, const Outline& inner) {
    // The sign of an area depends on the outline's direction, hence the absolute values. Demanding
    // a larger area also keeps an outline from surrounding itself, on which elementAt relies when
    // it compares an element with the whole list.
    if (std::abs(signedArea(outer)) <= std::abs(signedArea(inner)))
        return false;
    const OutlineRelation relation = Prienik(outer, inner);
    return relation == OutlineRelation::Inside || relation == OutlineRelation::InsideTouching;
}

bool isHole(const SectionInput& input, int element) {
    return input.options.isSolid() && input.solid.parts[element - 1].material == Material::Hole;
}

} // namespace

Box sectionExtents(const SectionInput& input) {
    return input.options.isSolid() ? Qs_m2aze_extents(input.solid) : Dun_vzei_extents(input.thin.elements()).box;
}

Outline elementOutline(const SectionInput& input, int element) {
    if (element < 1 || element > input.elementCount())
        return {};
    return input.options.isSolid() ? Typ_koor_outline(input.solid.parts[element - 1], RingCircle::Outer)
                                   : input.thin.elements()[element - 1].outline();
}

bool liesOnElement(const SectionInput& input, int element, Point point) {
    if (element < 1 || element > input.elementCount())
        return false;
    if (!input.options.isSolid())
        return input.thin.elements()[element - 1].holds(point);
    const SolidPart& part = input.solid.parts[element - 1];
    // Round parts are tested against the circle itself, since the straight edges of an outline
    // would misjudge points close to the arc.
    if (part.shape == SolidShape::Circle || part.shape == SolidShape::Ring) // of a ring, its outer circle
        return liesInCircle(part.insertion.point(), part.dimension(1), point);
    return Lkpoin_pointInPolygon(elementOutline(input, element), point) != PointPosition::Outside;
}

std::optional<int> elementAt(const SectionInput& input, Point point, double reach) {
    std::vector<NearElement> near;
    for (int number = 1; number <= input.elementCount(); ++number) {
        Outline outline = elementOutline(input, number);
        if (const double gap = gapTo(outline, point); gap <= reach && !isHole(input, number))
            near.push_back({number, std::move(outline), gap});
    }
    // Overlapping elements all have gap 0, and the stable sort leaves them in the order of their
    // numbers. If concrete 1 has gap 0 and steel 2 inside it has gap 1.5, a reach of 2 finds 2,
    // because 1 surrounds it.
    std::ranges::stable_sort(near, {}, &NearElement::gap);
    for (const NearElement& element : near)
        if (std::ranges::none_of(near, [&](const auto& other) { return surrounds(element.outline, other.outline); }))
            return element.number;
    return std::nullopt;
}

} // namespace vx
