// The rules for holes, plates and rows.
#include "section/thinwall/checks.h"

#include "section/geometry/plane.h"
#include "section/thinwall/holes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vx {
namespace {

using Elements = std::span<const ThinElement>;
using Verdict = std::optional<ThinComplaint>;
using Rule = std::optional<ThinMessage>;

// The limit is the contact tolerance, not zero, so a length smaller than that counts as no length
// at all. The differences tested with this function get the same margin.
bool isPositive(double length) {
    return length >= contactTolerance;
}

/// The first item that breaks `rule`, which takes an index.
Verdict firstBroken(std::size_t count, auto rule) {
    // Items are tried in index order and the search stops at the first complaint; with no items
    // there is none.
    for (std::size_t i = 0; i < count; ++i)
        if (const Rule message = rule(i))
            return ThinComplaint{*message, i};
    return std::nullopt;
}

/// The first pair that breaks `rule`; the complaint names the later item.
Verdict firstBrokenPair(std::size_t count, auto rule) {
    // Each pair is tried once, in the order (0,1), (0,2), (1,2) for three items. If the last item
    // conflicts with both others, the complaint comes from (0,2) and names item 2.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (const Rule message = rule(i, j))
                return ThinComplaint{*message, j};
    return std::nullopt;
}

Rule complainIf(bool broken, ThinMessage message) {
    return broken ? Rule{message} : std::nullopt;
}

/// The lesser of the lengths that two plates share in y and in z; negative for a gap.
double sharedLength(const ThinElement& first, const ThinElement& second) {
    const Box a = Dun_stes_extents(first), b = Dun_stes_extents(second);
    // Taking the lesser length means that a gap in one direction decides. Boxes with y from 0 to 4
    // and 3 to 6 share 1, but with z from 0 to 2 and 5 to 7 they share -3, so the result is -3.
    // Boxes that meet only at an edge or corner give 0.
    return std::min(std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y),
                    std::min(a.max.z, b.max.z) - std::max(a.min.z, b.min.z));
}

Rule checkPlateSize(const ThinElement& plate) {
    return hasSize(plate) ? checkThickness(plate) : ThinMessage::PlateWithoutSize;
}

Rule checkCutThrough(const ThinElement& plate) {
    // Subtracts the hole sizes from the width: a plate 10 wide with holes of 4 and 6 has 0 left
    // and is cut through.
    double left = plate.plateWidth;
    for (const ThinHole& hole : plate.holes)
        left -= hole.size;
    return complainIf(std::abs(left) < contactTolerance, ThinMessage::PlateCutThrough);
}

/// Thin-walled theory needs a web and a flange at least.
Verdict checkOrientations(Elements plates) {
    // Both complaints below carry the number of plates as index, one past the last, because no
    // single plate is at fault. The size test comes first, so the comparison with 0 and with the
    // count cannot both hold for an empty list.
    const auto alongY = static_cast<std::size_t>(std::ranges::count_if(plates, &ThinElement::liesAlongY));
    if (plates.size() < 2)
        return ThinComplaint{ThinMessage::TooFewPlates, plates.size()};
    if (alongY == plates.size() || alongY == 0)
        return ThinComplaint{alongY ? ThinMessage::AllPlatesAlongY : ThinMessage::AllPlatesAlongZ, plates.size()};
    return std::nullopt;
}

Verdict checkContacts(Elements plates) {
    for (const ThinElement& plate : plates) {
        // The address comparison keeps a plate from counting as its own neighbour. One neighbour
        // is enough here, so two separate pairs of touching plates pass; `checkThinSection` finds
        // that case with its cohesion test.
        const auto touches = [&](const ThinElement& other) { return &other != &plate && Dun_stes_touch(plate, other); };
        if (std::ranges::none_of(plates, touches))
            return ThinComplaint{ThinMessage::PlateApart, std::nullopt};
    }
    return std::nullopt;
}

std::vector<Outline> outlinesOf(Elements elements) {
    std::vector<Outline> outlines;
    std::ranges::transform(elements, std::back_inserter(outlines), &ThinElement::outline);
    return outlines;
}

Verdict checkOverlaps(Elements elements) {
    const std::vector<Outline> outlines = outlinesOf(elements);
    return firstBrokenPair(elements.size(), [&](std::size_t i, std::size_t j) {
        // Two plates are compared by their boxes with a tolerance. As soon as one of the pair is
        // rolled, the outlines decide, and any relation other than `Apart` is a complaint.
        if (!elements[i].rolled && !elements[j].rolled)
            return complainIf(Dun_stes_overlap(elements[i], elements[j]), ThinMessage::PlatesOverlap);
        return complainIf(Prienik(outlines[i], outlines[j]) != OutlineRelation::Apart, ThinMessage::ProfileOverlaps);
    });
}

/// A hole window left with Esc has not checked its holes, and overlapping ones would be deducted twice.
Verdict checkAllHoles(Elements elements) {
    return firstBroken(elements.size(), [&](std::size_t i) {
        const Verdict verdict = checkHoles(elements[i]);
        // Only the message is passed on: the index in `verdict` belongs to a hole, while this
        // check must name the element.
        return verdict ? Rule{verdict->message} : std::nullopt;
    });
}

/// Without a library a rolled element has a blank profile.
Verdict checkProfilesChosen(Elements elements) {
    return firstBroken(elements.size(), [&](std::size_t i) {
        return complainIf(elements[i].rolled && !isRolled(elements[i].profile.kind()), ThinMessage::NoLibrary);
    });
}

Verdict checkKind(const ThinSection& section) {
    // This comes before the branch on the kind, because the checks of holes and overlaps below
    // work with the profile of a rolled element.
    if (const Verdict verdict = checkProfilesChosen(section.elements()))
        return verdict;
    if (section.kind == ThinKind::Rolled)
        return checkHoles(section.rolledProfile);
    if (section.kind == ThinKind::Plates)
        return section.plates.empty() ? ThinComplaint{ThinMessage::NoPlates, 0} : checkPlates(section.plates);
    if (section.rows.empty())
        return ThinComplaint{ThinMessage::NoRows, 0};
    // The sizes of the rows are settled before their geometry is compared, and the first complaint
    // wins.
    const Verdict verdict = checkRowPlates(section.rows);
    return verdict ? verdict : checkRowGeometry(section.rows);
}

} // namespace

bool hasSize(const ThinElement& plate) {
    return isPositive(plate.plateWidth) && isPositive(plate.plateThickness);
}

Rule checkWidth(const ThinElement& plate) {
    if (!isPositive(plate.plateWidth))
        return ThinMessage::NotPositive;
    // A new width can leave holes that are already entered outside the plate, so each one is
    // tested against it.
    const auto standsOut = [&](const ThinHole& hole) { return holeLeavesPlate(plate.plateWidth, hole); };
    return complainIf(std::ranges::any_of(plate.holes, standsOut), ThinMessage::WidthCutsHole);
}

Rule checkThickness(const ThinElement& plate) {
    if (!isPositive(plate.plateThickness))
        return ThinMessage::NotPositive;
    // The thickness must stay below the width by at least the tolerance; a plate 10 by 10 leaves 0
    // and is too thick.
    return complainIf(!isPositive(double{plate.plateWidth} - plate.plateThickness), ThinMessage::PlateTooThick);
}

bool Dun_stes_overlap(const ThinElement& first, const ThinElement& second) {
    // Needs a shared length of at least the tolerance in both directions, so plates that merely
    // meet, with 0 shared, do not overlap. `Dun_stes_touch` accepts them, as well as gaps smaller
    // than the tolerance.
    return sharedLength(first, second) >= contactTolerance;
}

bool Dun_stes_touch(const ThinElement& first, const ThinElement& second) {
    return sharedLength(first, second) > -contactTolerance;
}

Rule checkHolePlace(const ThinElement& element, const ThinHole& hole) {
    if (element.rolled)
        return complainIf(Dun_wtlo(Pr_help_profileDims(element.profile), hole), ThinMessage::HoleLeavesProfile);
    return complainIf(holeLeavesPlate(element.plateWidth, hole), ThinMessage::HoleLeavesPlate);
}

Rule checkHole(const ThinElement& element, const ThinHole& hole) {
    if (!isPositive(hole.size))
        return ThinMessage::NotPositive;
    // A size above the maximum by less than the tolerance still passes.
    if (isPositive(hole.size - maxHoleSize))
        return ThinMessage::HoleTooLarge;
    // The angle is asked for only when the element is a round tube, and only after the size has
    // passed both limits.
    if (isRoundTube(element) && tubeHoleAngle(Pr_help_profileDims(element.profile), hole.size) > maxTubeHoleAngle)
        return ThinMessage::TubeHoleTooWide;
    return checkHolePlace(element, hole);
}

Verdict checkHoles(const ThinElement& element) {
    const std::vector<ThinHole>& holes = element.holes;
    // Every hole is checked by itself before the holes are compared in pairs, so a single bad hole
    // is reported first.
    if (const Verdict verdict = firstBroken(holes.size(), [&](std::size_t i) { return checkHole(element, holes[i]); }))
        return verdict;
    // The holes cut the plate through together, so the index is one past the last hole instead of
    // naming one.
    if (!element.rolled && !holes.empty() && checkCutThrough(element))
        return ThinComplaint{ThinMessage::PlateCutThrough, holes.size()};
    const ProfileDims dims = Pr_help_profileDims(element.profile);
    return firstBrokenPair(holes.size(), [&](std::size_t i, std::size_t j) {
        const bool overlap = element.rolled ? Dun_wloc_holesOverlap(dims, holes[i], holes[j])
                                            : Dun_sloc_holesOverlap(holes[i], holes[j]);
        return complainIf(overlap, ThinMessage::HolesOverlap);
    });
}

Verdict checkPlates(Elements plates) {
    // Sizes come first because the later checks compare the extents of the plates, which mean
    // little for a plate without size.
    if (const Verdict verdict = firstBroken(plates.size(), [&](std::size_t i) { return checkPlateSize(plates[i]); }))
        return verdict;
    // The order of this list decides which complaint is shown when several rules are broken.
    for (const auto check : {checkOrientations, checkOverlaps, checkContacts, checkAllHoles})
        if (const Verdict verdict = check(plates))
            return verdict;
    return std::nullopt;
}

Verdict checkRowPlates(Elements rows) {
    Verdict verdict = firstBroken(rows.size(), [&](std::size_t i) -> Rule {
        if (rows[i].rolled)
            return std::nullopt;
        // Rolled rows were passed over above, since these rules use plate width and thickness. For
        // a plate, the cut-through test runs only once its size is sound.
        const Rule size = checkPlateSize(rows[i]);
        return size ? size : checkCutThrough(rows[i]);
    });
    // One rolled row is enough to skip the rules on orientation and contact, which apply to rows
    // made of plates only.
    if (verdict || std::ranges::any_of(rows, &ThinElement::rolled))
        return verdict;
    verdict = checkOrientations(rows);
    return verdict ? verdict : checkContacts(rows);
}

Verdict checkRowGeometry(Elements rows) {
    const Verdict verdict = checkOverlaps(rows);
    return verdict ? verdict : checkAllHoles(rows);
}

Verdict checkThinSection(const ThinSection& section) {
    const Verdict verdict = checkKind(section);
    // The cohesion test runs only when the rules of the kind found nothing. If it finds one body,
    // the returned `verdict` is empty, which means no complaint.
    if (verdict || TESTMEHR_checkParts(outlinesOf(section.elements())) == Cohesion::OneBody)
        return verdict;
    return ThinComplaint{ThinMessage::NotOneBody, std::nullopt};
}

} // namespace vx
