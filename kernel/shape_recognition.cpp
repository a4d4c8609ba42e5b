// Recognises an I shape, and a base with two legs. A shape holds when every plate has a role in it.
#include "kernel/stages.h"

#include <algorithm>
#include <optional>

namespace vx::kernel {
namespace {

/// The middle of `plate` from that of `reference`: y along the reference, z across it.
Point seenFrom(const CentrePlate& reference, const CentrePlate& plate) {
    const Point offset = plate.centre() - reference.centre();
    return {dot(reference.axis, offset), cross(reference.axis, offset)};
}

/// Whether `plate` lies centred on a face of `support`.
bool liesOn(const CentrePlate& plate, const CentrePlate& support) {
    const Point offset = seenFrom(support, plate);
    return areParallel(plate, support) && sameLength(offset.y, 0) &&
           sameLength(std::abs(offset.z), (plate.thickness + support.thickness) / 2);
}

/// Whether `twin` is another plate of the same size and direction as `plate`.
bool isTwin(const CentrePlate& plate, const CentrePlate& twin) {
    return &plate != &twin && areParallel(plate, twin) && sameLength(plate.thickness, twin.thickness) &&
           sameLength(plate.width, twin.width);
}

/// A plate and the two that stand across it.
struct Skeleton {
    const CentrePlate& main;
    std::array<const CentrePlate*, 2> attached;
};

constexpr std::ptrdiff_t skeletonSize = 3;

/// The first plate with exactly two plates across it for which `isAttached(main, plate, first found or null)` holds.
std::optional<Skeleton> findSkeleton(const Plates& plates, const auto& isAttached) {
    for (const CentrePlate& main : plates) {
        std::vector<const CentrePlate*> found;
        for (const CentrePlate& plate : plates)
            if (arePerpendicular(main, plate) && isAttached(main, plate, found.empty() ? nullptr : found.front()))
                found.push_back(&plate);
        if (found.size() == 2)
            return Skeleton{main, {found[0], found[1]}};
    }
    return std::nullopt;
}

/// Whether `plate` is a doubler of `web`, or lies across it, and has a mirror image on the web's other side.
bool isPairedAbout(const CentrePlate& web, const CentrePlate& plate, const Plates& plates) {
    if (!arePerpendicular(plate, web) && !areParallel(plate, web))
        return false;
    const Point place = seenFrom(web, plate);
    if (areParallel(plate, web) && !sameLength(2 * std::abs(place.z), plate.thickness + web.thickness))
        return false;
    return std::ranges::any_of(plates, [&](const CentrePlate& twin) {
        return isTwin(plate, twin) && coincide(seenFrom(web, twin), {place.y, -place.z});
    });
}

/// How many cover plates are stacked on `flange`, away from the web.
std::ptrdiff_t coverPlates(const CentrePlate& web, const CentrePlate& flange, const Plates& plates) {
    const auto reach = [&web](const CentrePlate& plate) { return std::abs(seenFrom(web, plate).y); };
    std::ptrdiff_t count = 0;
    for (const CentrePlate* top = &flange;; ++count) {
        const auto cover = std::ranges::find_if(
            plates, [&](const CentrePlate& plate) { return liesOn(plate, *top) && reach(plate) > reach(*top); });
        if (cover == plates.end())
            return count;
        top = &*cover;
    }
}

/// All plates across one end of the web, as one flange.
struct Chord {
    double width = 0;
    double area = 0;
    double level = 0; ///< of the widest plate along the web; the innermost of several

    void add(const CentrePlate& plate, double span, double plateLevel) {
        if (sameLength(span, width) ? std::abs(plateLevel) < std::abs(level) : span > width) {
            width = span;
            level = plateLevel;
        }
        area += plate.area();
    }
};

bool measureIShape(const CentrePlate& web, const Plates& plates, thinSectionValues& values) {
    // Up is towards the smaller z; for a level web, towards the larger y.
    const bool axisPointsUp = sameLength(web.axis.z, 0) ? web.axis.y > 0 : web.axis.z < 0;
    double webArea = 0;
    Chord upper;
    Chord lower;
    for (const CentrePlate& plate : plates) {
        if (areParallel(plate, web)) {
            webArea += plate.area();
            continue;
        }
        const Point place = seenFrom(web, plate);
        const double level = axisPointsUp ? place.y : -place.y;
        (level > tolerance - web.width / 2 ? upper : lower).add(plate, 2 * std::abs(place.z) + plate.width, level);
    }
    values.bo = upper.width;
    values.bu = lower.width;
    if (values.bo < tolerance || values.bu < tolerance)
        return false;
    values.to = upper.area / values.bo;
    values.tu = lower.area / values.bu;
    const double clearDepth = upper.level - lower.level - values.to / 2 - values.tu / 2;
    if (clearDepth < tolerance)
        return false;
    values.h = clearDepth;
    values.s = webArea / clearDepth;
    return true;
}

bool findIShape(const Plates& plates, thinSectionValues& values) {
    const auto skeleton = findSkeleton(plates, [](const CentrePlate& web, const CentrePlate& flange, const auto*) {
        const Point place = seenFrom(web, flange);
        return sameLength(place.z, 0) && sameLength(std::abs(place.y), (web.width + flange.thickness) / 2);
    });
    if (!skeleton)
        return false;
    const CentrePlate& web = skeleton->main;
    std::ptrdiff_t count = skeletonSize;
    count += std::ranges::count_if(plates, [&](const CentrePlate& plate) { return isPairedAbout(web, plate, plates); });
    for (const CentrePlate* flange : skeleton->attached)
        count += coverPlates(web, *flange, plates);
    return count == std::ssize(plates) && measureIShape(web, plates, values);
}

/// Whether `leg` ends on a face of `base`, or within its thickness, and is level with the `first` leg.
bool standsOn(const CentrePlate& base, const CentrePlate& leg, const CentrePlate* first) {
    const double height = seenFrom(base, leg).z;
    return std::abs(std::abs(height) - leg.width / 2) < base.thickness / 2 + tolerance &&
           (first == nullptr || sameLength(height, seenFrom(base, *first).z));
}

bool findBaseWithLegs(const Plates& plates) {
    const auto skeleton = findSkeleton(plates, standsOn);
    if (!skeleton)
        return false;
    const CentrePlate& base = skeleton->main;
    const auto& legs = skeleton->attached;
    const auto isPairedLeg = [&](const CentrePlate& plate) {
        const Point place = seenFrom(base, plate);
        return &plate != legs[0] && &plate != legs[1] && arePerpendicular(plate, base) &&
               place.z * seenFrom(base, *legs[0]).z > 0 &&
               std::abs(place.z) > (plate.width - base.thickness) / 2 - tolerance &&
               std::ranges::any_of(plates, [&](const CentrePlate& twin) {
                   return isTwin(plate, twin) && coincide(seenFrom(base, twin), {-place.y, place.z});
               });
    };
    const auto hasRole = [&](const CentrePlate& plate) { return isPairedLeg(plate) || liesOn(plate, base); };
    return skeletonSize + std::ranges::count_if(plates, hasRole) == std::ssize(plates);
}

} // namespace

Shape recogniseShape(const Plates& plates, thinSectionValues& values) {
    if (findIShape(plates, values))
        return Shape::I;
    return findBaseWithLegs(plates) ? Shape::BaseWithLegs : Shape::Other;
}

} // namespace vx::kernel
