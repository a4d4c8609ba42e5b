// The writer of the computation text.
#include "programs/results/text/computation_text.h"

#include "base/format.h"
#include "base/records.h"
#include "framework/maskfile/current_mask.h"
#include "programs/input/listing/input_listing.h"
#include "section/thinwall/listing.h"

#include <cmath>

namespace vx {
namespace {

// The masks, and the text lines that hold their formats.
constexpr int commonMask = 10;
// The enumerators are line numbers within the mask, so their order must follow the mask's lines.
enum CommonLine { Kind = 1, Moduli, Limits, Counts, Loads, PointLine, CutLineLine };
constexpr int solidMask = 12;
enum SolidLine { PartLine = 1, Corner, Dimensions };
constexpr int thinMask = 9;
enum ThinLine { Header = 1, Place, Areas, Moments, SectionModuli, Torsion, TwoLengths, Radii, PairAndCount };

/// Into how many plates the kernel divides a sloped flange or web.
constexpr int strips = 5;
/// Fillets, equal-area axes, warping and static moments: all that the kernel can compute.
constexpr int kernelFlags = 15;

// Cut line widths are held in millimetres but written in metres: a width of 250 is written as
// 0.25.
constexpr double millimetresPerMetre = 1000;

/// Lines in the formats of one mask.
class Lines {
public:
    // Each writer loads its own mask, because the line numbers of one mask mean nothing in
    // another.
    Lines(std::string_view maskFile, int maskNumber) : mask_(loadMask(maskFile, maskNumber)) {}

    void add(int formatLine, const FormatValues& values) {
        const MaskFormat format = mask_.format(formatLine);
        try {
            // The qualified name is needed because the parameter `formatLine` hides the function.
            // A value too wide for its field throws, so no altered number reaches the computation.
            lines_.push_back(vx::formatLine(format, values, Overflow::Throw));
        } catch (const FormatError& error) {
            // Turns the format error into one that tells the user what to check, with the original
            // message appended.
            throw Error(std::string("Ein Wert der Eingabe ist zu groß für die Berechnung. ") +
                        "Bitte Maße, Lage und Einheit prüfen.\n" + error.what());
        }
    }

    std::string text() const { return joinLines(lines_); }

private:
    CurrentMask mask_;
    std::vector<std::string> lines_;
};

// The counts line gives points, cut lines and load cases, but the blocks after it come as load
// cases, points and cut lines. A change to either order must be matched by the reader.
void addStressInput(Lines& lines, const StressInput& stress) {
    lines.add(Counts, {stress.points.size(), stress.cutLines.size(), stress.loadCases.size()});
    for (const LoadCase& load : stress.loadCases) {
        FormatValues forces;
        // The order of the values on the line is that of `loadCaseValues`, a list of member
        // pointers.
        for (const auto force : loadCaseValues)
            forces.emplace_back(load.*force);
        lines.add(Loads, forces);
    }
    for (const StressPoint& point : stress.points)
        lines.add(PointLine, {point.element, point.at.y, point.at.z});
    for (const CutLine& cut : stress.cutLines)
        lines.add(CutLineLine, {cut.element, static_cast<int>(cut.kind), cut.at.y, cut.at.z,
                                cut.width1 / millimetresPerMetre, cut.width2 / millimetresPerMetre});
}

std::string commonText(const SectionInput& input) {
    using enum RealWord;
    const InputOptions& words = input.options;
    Lines lines(listMaskFile, commonMask);
    // Writes 0 for a solid section and 1 for a thin-walled one, then 1 if stresses are wanted; the
    // second flag tells whether the stress block follows at the end of this text.
    lines.add(Kind, {words.isSolid() ? 0 : 1, words.withStresses() ? 1 : 0, words[ReferenceLength]});
    lines.add(Moduli, {words[ConcreteModulus], words[TendonModulus], words[ReinforcementModulus]});
    // The same format serves twice, compression limits first and tension limits second. Nothing on
    // the lines tells them apart, so the order matters.
    lines.add(Limits, {words[ConcreteCompression], words[TendonCompression], words[ReinforcementCompression],
                       words[SteelCompression]});
    lines.add(Limits, {words[ConcreteTension], words[TendonTension], words[ReinforcementTension], words[SteelTension]});
    if (words.withStresses())
        addStressInput(lines, input.stress);
    return lines.text();
}

/// The corner of the part's box, where the input has the centre of a round or regular shape.
Point referencePoint(const SolidPart& part) {
    // Stays 0 for shapes whose insertion point is written unchanged. A regular polygon has its
    // diameter in dimension 2, since dimension 1 is its number of corners.
    double diameter = 0;
    if (part.shape == SolidShape::Circle || part.shape == SolidShape::Ring)
        diameter = part.dimension(1);
    else if (part.shape == SolidShape::RegularPolygon)
        diameter = part.dimension(2);
    // Half the diameter comes off both coordinates: a circle of diameter 1 centred at (2, 3) gets
    // the reference point (1.5, 2.5).
    return part.insertion.point() - Point{diameter, diameter} / 2;
}

std::string solidText(const SolidSection& section) {
    Lines lines(listMaskFile, solidMask);
    for (const SolidPart& part : section.parts) {
        const bool isFree = part.shape == SolidShape::FreePolygon;
        // A free polygon counts its stored points, a regular one has its count rounded from a real
        // dimension, and other shapes write 0.
        const long corners = isFree                                     ? std::ssize(part.points)
                             : part.shape == SolidShape::RegularPolygon ? std::lround(part.dimension(1))
                                                                        : 0;
        const Point reference = referencePoint(part);
        lines.add(PartLine,
                  {static_cast<int>(part.shape), corners, static_cast<int>(part.material), reference.y, reference.z});
        // A free polygon is followed by one line per corner, matching the count just written; any
        // other shape by a single line with all its dimensions.
        if (isFree)
            for (const StoredPoint& corner : part.points)
                lines.add(Corner, {corner.y, corner.z});
        else
            lines.add(Dimensions, FormatValues(part.dimensions.begin(), part.dimensions.end()));
    }
    return lines.text();
}

/// The kernel's code for the wall that a hole is drawn in. The input counts two flanges from the top, the kernel from
/// the bottom; a round tube has no sides, and the kernel takes any code but 0 for it.
int cutoutCode(const ThinElement& element, const ThinHole& hole) {
    // An element that is not rolled counts as a plate, whatever its profile holds, and so keeps
    // the input's code.
    switch (element.rolled ? element.profile.kind() : ShapeKind::Plate) {
    case ShapeKind::I:
    case ShapeKind::Channel:
    case ShapeKind::RectangularTube:
    case ShapeKind::Z:
        // Swaps 1 and 3, so that a hole in the top flange, code 1 in the input, is written as 3.
        // Other codes, such as 2, stay as they are.
        return hole.sideCode == 1 ? 3 : hole.sideCode == 3 ? 1 : hole.sideCode;
    case ShapeKind::RoundTube:
        return 1;
    default:
        return hole.sideCode;
    }
}

// Writes ten lines in a fixed order. Four pairs in a row share the format `TwoLengths`, so only
// their position tells them apart.
void Dun_arb1_profile(Lines& lines, const ThinElement& element) {
    const ProfileValues& v = element.profile.values;
    lines.add(Areas, {v.area, v.shearAreaY, v.shearAreaZ});
    lines.add(Moments, {v.momentY, v.momentZ, v.productMoment});
    lines.add(SectionModuli, {v.torsionModulus, v.modulusY, v.modulusZ});
    lines.add(Torsion, {v.torsionConstant, v.warpingConstant});
    lines.add(TwoLengths, {v.shearCentreY, v.shearCentreZ});
    lines.add(TwoLengths, {v.ys, v.zs});
    lines.add(TwoLengths, {v.b, v.h});
    lines.add(TwoLengths, {v.s, v.t});
    lines.add(Radii, {v.r1, v.r2, v.r3});
    // The number of holes closes the element's data here as it does for a plate, and announces how
    // many hole lines follow.
    lines.add(PairAndCount, {v.flangeSlope, v.webSlope, element.holes.size()});
}

std::string Dun_arb1_write(const ThinSection& section) {
    Lines lines(thinListMasks, thinMask);
    lines.add(Header, {section.elements().size(), strips, kernelFlags});
    for (const ThinElement& element : section.elements()) {
        lines.add(Place, {element.elementKind(), element.posY, element.posZ, element.angle});
        // A rolled element is described by its profile values, a plate by width and thickness on
        // one line.
        if (element.rolled)
            Dun_arb1_profile(lines, element);
        else
            lines.add(PairAndCount, {element.plateWidth, element.plateThickness, element.holes.size()});
        // Holes reuse the format of two reals and an integer, with the wall code in the place of
        // the count.
        for (const ThinHole& hole : element.holes)
            lines.add(PairAndCount, {hole.position, hole.size, cutoutCode(element, hole)});
    }
    return lines.text();
}

} // namespace

std::string Sxv_arb1(const SectionInput& input) {
    // The common part comes first because its first line says which kind of section follows.
    return commonText(input) + (input.options.isSolid() ? solidText(input.solid) : Dun_arb1_write(input.thin));
}

} // namespace vx
