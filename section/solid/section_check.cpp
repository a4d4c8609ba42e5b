// The geometric rules between the parts of a solid section.
#include "section/solid/section_check.h"

#include "section/geometry/plane.h"
#include "section/solid/part_outline.h"

#include <algorithm>

namespace vx {
namespace {

/// A part with its outlines, which are built once for all rules.
struct Body {
    // Counts from 1 in the order of the section's parts, so it is also the index of the next body
    // in `Bodies`.
    int number;
    Material material;
    Outline outline;
    /// The inner circle of a ring, else empty.
    Outline bore;

    bool isConcrete() const { return material == Material::Concrete; }
    bool isHole() const { return material == Material::Hole; }
    /// A hole, or a ring, which is a duct.
    bool isCavity() const { return isHole() || !bore.empty(); }
};

using Bodies = std::vector<Body>;

/// What one part does wrong with respect to the others, if anything.
using Rule = std::optional<SolidMessage> (*)(const Body&, const Bodies&);

Bodies bodiesOf(const SolidSection& section) {
    Bodies bodies;
    for (const SolidPart& part : section.parts) {
        const bool isRing = part.shape == SolidShape::Ring;
        // The size is read before the body is added, hence the + 1: the first part gets number 1.
        bodies.push_back({static_cast<int>(bodies.size()) + 1, part.material, Typ_koor_outline(part),
                          isRing ? Typ_koor_outline(part, RingCircle::Inner) : Outline{}});
    }
    return bodies;
}

// The body itself is left out by its number, so in a section of one part the answer is false
// whatever the predicate.
template <typename Predicate>
bool anyOther(const Body& body, const Bodies& bodies, Predicate predicate) {
    return std::ranges::any_of(bodies,
                               [&](const Body& other) { return other.number != body.number && predicate(other); });
}

bool overlapsPartly(OutlineRelation relation) {
    return relation == OutlineRelation::Crossing || relation == OutlineRelation::PartlyInside;
}

// The box sorts out distant points before the costlier polygon test. A point on the edge does not
// count, and only the given points are tested, not the lines between them.
bool hasPointInside(const Outline& points, const Outline& outline) {
    const Box box = boundingBox(outline);
    return std::ranges::any_of(points, [&](Point point) {
        return box.contains(point) && Lkpoin_pointInPolygon(outline, point) == PointPosition::Inside;
    });
}

// Tendons and other cavities do not count as material here, nor does the body itself: a ring alone
// in the section is refused even if it is concrete.
std::optional<SolidMessage> cavityHasMaterial(const Body& body, const Bodies& bodies) {
    const auto bears = [](const Body& other) {
        return other.isConcrete() || other.material == Material::Reinforcement;
    };
    if (body.isCavity() && !anyOther(body, bodies, bears))
        return SolidMessage::CavityMisplaced;
    return std::nullopt;
}

// One concrete part must hold the whole cavity by itself. Touching its edge from inside is a
// different relation and does not satisfy this rule.
std::optional<SolidMessage> cavityLiesInConcrete(const Body& body, const Bodies& bodies) {
    const auto surrounds = [&](const Body& other) {
        return other.isConcrete() && Prienik(body.outline, other.outline) == OutlineRelation::Inside;
    };
    if (!body.isCavity() || anyOther(body, bodies, surrounds))
        return std::nullopt;
    return body.isHole() ? SolidMessage::HoleOutsideConcrete : SolidMessage::RingOutsideConcrete;
}

std::optional<SolidMessage> fitsLaterParts(const Body& body, const Bodies& bodies) {
    // Looking only at later parts takes each pair once. With three parts, body 1 meets indices 1
    // and 2, body 2 meets index 2, and body 3 gets an empty span.
    const auto later = std::span(bodies).subspan(static_cast<std::size_t>(body.number));
    for (const Body& other : later) {
        const OutlineRelation relation = Prienik(body.outline, other.outline);
        if (overlapsPartly(relation))
            return SolidMessage::PartsOverlap;
        // Parts of different materials may lie in one another; those of the same material must be
        // apart.
        if (relation != OutlineRelation::Apart && body.material == other.material)
            return SolidMessage::InsideSameMaterial;
        if (relation == OutlineRelation::InsideTouching && (body.isCavity() || other.isCavity()))
            return SolidMessage::CavityTouched;
        if (overlapsPartly(Prienik(body.outline, other.bore)))
            return SolidMessage::PartsOverlap;
    }
    // The loop above compared this body's outline with the later bores; here its own bore is
    // compared with the later outlines and bores. Both are needed because an earlier part is not
    // visited again.
    for (const Body& other : later) {
        if (overlapsPartly(Prienik(body.bore, other.outline)) || overlapsPartly(Prienik(body.bore, other.bore)))
            return SolidMessage::PartsOverlap;
    }
    return std::nullopt;
}

// The reverse view of the rules above: here the concrete lies in the hole or tendon. A tendon gets
// the cavity's message too.
std::optional<SolidMessage> holdsNoConcrete(const Body& body, const Bodies& bodies) {
    const auto reachesIn = [&](const Body& other) {
        return other.isConcrete() && hasPointInside(other.outline, body.outline);
    };
    if ((body.isHole() || body.material == Material::Tendon) && anyOther(body, bodies, reachesIn))
        return SolidMessage::CavityMisplaced;
    return std::nullopt;
}

} // namespace

// Each rule goes through all parts before the next rule starts, so the order of the rules decides
// which complaint is shown. If part 1 overlaps another and part 2 is a cavity without material,
// part 2 is reported.
std::optional<SectionComplaint> checkArrangement(const SolidSection& section) {
    const Bodies bodies = bodiesOf(section);
    for (const Rule rule : {cavityHasMaterial, cavityLiesInConcrete, fitsLaterParts, holdsNoConcrete}) {
        for (const Body& body : bodies) {
            if (const auto message = rule(body, bodies))
                return SectionComplaint{*message, body.number};
        }
    }
    std::vector<Outline> concrete;
    for (const Body& body : bodies) {
        if (body.isConcrete())
            concrete.push_back(body.outline);
    }
    // Being in separate pieces is no single part's error, so the number is one past the last: 4 in
    // a section of three parts.
    if (TESTMEHR_checkParts(concrete) == Cohesion::Separate)
        return SectionComplaint{SolidMessage::NotConnected, static_cast<int>(bodies.size()) + 1};
    return std::nullopt;
}

} // namespace vx
