// The pictures of a solid section: static moments, normal stresses and shear stresses.
#include "base/format.h"
#include "base/small_numbers.h"
#include "programs/input/listing/input_listing.h"
#include "programs/results/pictures/point_grid.h"
#include "programs/results/pictures/stress_pictures.h"

#include <utility>

namespace vx {
namespace {

using compute::PointState;
using compute::PointStresses;
using compute::stressPoint;

constexpr PictureSize momentPictureSize{5, 20, 23};
constexpr PictureSize stressPictureSize{4, 20, 23};

/// The room around a section, as a share of its size.
constexpr double marginShare = 0.2;
/// How far above the lower edge of the window the bars of the static moments start, as a share of its height.
constexpr double momentBarLevel = 0.01;

/// The stress points are measured from the centroid of the ideal section.
SectionOverlay overlayOf(const SectionInput& input, const compute::sectionResults& results) {
    return {input.solid, input.options.lengthUnit(), {results.solid->ideal.ys, results.solid->ideal.zs}};
}

// The margin is the same on all four sides and follows the larger dimension: a section 300 wide
// and 500 high gets 100 all round.
Box withMargin(const Box& section) {
    return section.grownBy(marginShare * std::max(section.width(), section.height()));
}

/// A static moment, and the way in which it displaces the grid.
struct MomentKind {
    double stressPoint::*value;
    // Sets the direction in which a positive moment moves a point. One coordinate is zero in both
    // kinds used here, and `displacedGrid` tests `y` to learn which side of the box the movement
    // runs along.
    Point displacement;
};

/// 0 when there is none worth showing. Only grid points and cuts have static moments.
double greatestMoment(const compute::StressResults& stresses, const MomentKind& kind) {
    constexpr double negligible = 1e-10;
    double greatest = 0;
    // The moments belong to the points and not to a load case, so the states of the first case
    // suffice to pick the points that carry one.
    for (std::size_t i = 0; i < stresses.points.size(); ++i)
        if (const PointState state = stresses.cases.front()[i].state;
            state == PointState::Inner || state == PointState::Cut || state == PointState::GreatestShear)
            greatest = std::max(greatest, std::abs(stresses.points[i].*kind.value));
    return greatest > negligible ? greatest : 0;
}

/// `box` is the room of one copy.
Diagram displacedGrid(const compute::StressResults& stresses, const std::vector<GridSegment>& grid,
                      const MomentKind& kind, const Box& box, LengthUnit unit) {
    double greatest = greatestMoment(stresses, kind);
    // The result is a divisor below, so a section without moments gets a nominal one from the size
    // of the box. A box of 140 by 140 gives 140 * 140 * 140 / 117.6, about 23333. The grid then
    // stays practically undisplaced, and the bar still has a finite length.
    if (greatest == 0) {
        const double along = kind.displacement.y != 0 ? box.width() : box.height();
        greatest = along * box.width() * box.height() / (2.8 * 2.8 * 15);
    }
    const double reach = 0.6 * std::max(box.width(), box.height());
    const Point perMoment = kind.displacement * (0.5 * reach * reach / greatest);
    const auto displaced = [&](const stressPoint& point) { return point.at + perMoment * (point.*kind.value); };

    // Length and label of the bar come from the same moment, so they agree with the displaced
    // grid. Only the label is converted, by the cube of the length factor, because a static moment
    // is a length cubed.
    const double barMoment = Sxva_leadDigit(greatest);
    Diagram diagram{.bar = ScaleBar{perMoment * barMoment, barMoment * std::pow(lengthFactor(unit), 3)}};
    for (const auto [from, to] : grid)
        diagram.lines.push_back({ordinateStroke, {displaced(stresses.points[from]), displaced(stresses.points[to])}});
    return diagram;
}

/// Makes the stress diagrams of one section.
class StressDiagrams {
public:
    StressDiagrams(const SectionOverlay& overlay, const compute::StressResults& stresses)
        : overlay_(overlay), points_(stresses.points), section_(overlay.extent()) {
        // The margins differ by axis: beside the section the larger dimension counts, above and
        // below it only the height. A section 500 wide and 200 high gets 100 at the sides and 40
        // at top and bottom.
        const Point margin{marginShare * std::max(section_.width(), section_.height()),
                           marginShare * section_.height()};
        layout_ = twoCopies({section_.min - margin, section_.max + margin}, stressBarLevel);
    }

    resultPicture emptyPicture() const { return {.size = stressPictureSize, .layout = layout_, .overlay = overlay_}; }

    /// Bands of ordinates along the outline of every part.
    Diagram normalStresses(const CaseStresses& stresses) const {
        const StressScale scale = scaleOf(stresses, &PointStresses::sigma);
        // A point with the extreme normal stress also counts as an outline point; without it the
        // band would break off just where the stress peaks.
        const auto onOutline = [&](std::size_t i) {
            return stresses[i].state == PointState::Outline || stresses[i].state == PointState::ExtremeNormal;
        };
        Diagram diagram{.bar = scale.bar()};
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (!onOutline(i))
                continue;
            const Point at = points_[i].at;
            const Point ordinate = scale.ordinate(stresses[i].sigma);
            // Bands rely on the order of the points: each is joined only to its direct successor
            // in the list, if that is on the outline of the same part. The last point of such a
            // run gets a single ordinate. With points 0 to 3 in one part and 4 in the next, there
            // are bands 0-1, 1-2 and 2-3, and a line at 3.
            if (const std::size_t next = i + 1;
                next < points_.size() && points_[next].part == points_[i].part && onOutline(next))
                diagram.addBand(at, points_[next].at, ordinate, scale.ordinate(stresses[next].sigma));
            else
                diagram.lines.push_back({ordinateStroke, {at, at + ordinate}});
        }
        return diagram;
    }

    /// The grid, and over it the net of the ordinates' tips.
    Diagram net(const std::vector<GridSegment>& grid, const CaseStresses& stresses, StressValue value) const {
        const StressScale scale = scaleOf(stresses, value);
        const auto tip = [&](std::size_t i) { return points_[i].at + scale.ordinate(stresses[i].*value); };
        Diagram diagram{.bar = scale.bar()};
        // No part may have this number, or the first segment would not count as a change of part.
        int part = -1;
        for (const auto [from, to] : grid) {
            // `exchange` stores the segment's part and returns the previous one, so the ordinate
            // is added only where the part changes. This counts on `gridSegments` delivering the
            // segments of a part one after the other.
            diagram.lines.push_back({gridStroke, {points_[from].at, points_[to].at}});
            // The small net of a steel bar floats far from it; one ordinate shows where it belongs.
            if (std::exchange(part, points_[from].part) != points_[from].part)
                diagram.lines.push_back({gridStroke, {points_[from].at, tip(from)}});
        }
        // A second pass, so that the net follows all lines of the grid in the list.
        for (const auto [from, to] : grid)
            diagram.lines.push_back({tipStroke, {tip(from), tip(to)}});
        return diagram;
    }

private:
    /// An ordinate that points into the section may be so many times longer than one that leaves it.
    double positionFactor(Point at, double stress) const {
        // Room is measured to the edge towards which the ordinate points: the minimum corner for a
        // negative stress, the maximum corner otherwise. The axis with less room decides, within 1
        // and 100. In a section 100 wide and 200 high, a positive stress at the minimum corner
        // gives 1 + 7.07 * 2 = 15.14 for y and 1 + 7.07 / 2 = 4.535 for z, hence 4.535. At the
        // maximum corner the room is 0 and the factor 1.
        constexpr double gain = 5 * 1.414;
        const Point room = stress <= -realTolerance ? at - section_.min : section_.max - at;
        const double dy = section_.width();
        const double dz = section_.height();
        return std::max(1.0, std::min({100.0, 1 + gain * dz / dy * room.y / dy, 1 + gain * dy / dz * room.z / dz}));
    }

    StressScale scaleOf(const CaseStresses& stresses, StressValue value) const {
        double greatest = 0;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const double stress = stresses[i].*value;
            // Dividing by the factor keeps a stress with much room from shrinking the whole
            // diagram: 10 with a factor of 4 counts as 2.5, so a 3 at the edge sets the scale.
            // Every point takes part, whatever its state.
            greatest = std::max(greatest, std::abs(stress) / positionFactor(points_[i].at, stress));
        }
        return {greatest, section_, layout_.window};
    }

    SectionOverlay overlay_;
    // Refers to the points of the results, which must therefore outlive this object. The overlay
    // is a member of its own, so a temporary one may be passed to the constructor.
    const std::vector<stressPoint>& points_;
    Box section_;
    PictureLayout layout_;
};

} // namespace

void Sxva_diz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results) {
    constexpr int momentsMask = 62;
    constexpr int actionLine = 4;
    constexpr int detailLine = 5;
    if (!hasStresses(results))
        return;
    const SectionOverlay overlay = overlayOf(input, results);
    const std::vector<GridSegment> grid = gridSegments(*results.stresses);
    // Checked before the mask is loaded and progress shown, so a section without grid segments
    // leaves no trace in the output.
    if (grid.empty())
        return;
    const CurrentMask mask = loadMask(listMaskFile, momentsMask);
    showProgress(output, mask, actionLine, detailLine);

    // The same box lays out the copies and scales the displacements, so both must change together.
    const Box box = withMargin(overlay.extent());
    // The numeric value of the length unit selects the line of the mask, so the order of the
    // enumeration must match the order of the headings there.
    resultPicture picture{.heading = mask.msktxt(static_cast<int>(overlay.unit)),
                          .size = momentPictureSize,
                          .layout = twoCopies(box, momentBarLevel),
                          .overlay = overlay};
    // The left copy shows Sy as a shift along y, the right one Sz as a shift along z, with
    // opposite signs of `slant`.
    for (const MomentKind kind : {MomentKind{&stressPoint::Sy, {slant, 0}}, MomentKind{&stressPoint::Sz, {0, -slant}}})
        picture.diagrams.push_back(displacedGrid(*results.stresses, grid, kind, box, overlay.unit));
    printPicture(output, picture);
}

void Sxva_inz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results) {
    if (!hasStresses(results))
        return;
    const StressDiagrams diagrams(overlayOf(input, results), *results.stresses);
    printNormalStresses(output, diagrams.emptyPicture(), results.stresses->cases,
                        [&](const CaseStresses& stresses) { return diagrams.normalStresses(stresses); });
}

void Sxva_isz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results) {
    constexpr struct {
        StressText heading;
        StressValue left, right;
    } pictures[] = {
        {StressText::ComponentsHeading, &PointStresses::tauVy, &PointStresses::tauVz},
        {StressText::PrincipalHeading, &PointStresses::kindValue1, &PointStresses::kindValue2},
    };
    if (!hasStresses(results))
        return;
    const StressTexts texts(output, StressText::ShearDetail);
    const SectionOverlay overlay = overlayOf(input, results);
    const StressDiagrams diagrams(overlay, *results.stresses);
    // One grid serves all load cases, since its segments depend on the states of the first case
    // alone.
    const std::vector<GridSegment> grid = gridSegments(*results.stresses);
    // Reused for every picture: only heading and diagrams are replaced, while size, layout and
    // overlay stay.
    resultPicture picture = diagrams.emptyPicture();
    for (int number = 1; const CaseStresses& stresses : results.stresses->cases) {
        for (const auto& [heading, left, right] : pictures) {
            picture.heading = formatted(texts.format(heading), number);
            picture.diagrams = {diagrams.net(grid, stresses, left), diagrams.net(grid, stresses, right)};
            printPicture(output, picture);
        }
        // Counts load cases, not pictures, so both pictures of a case bear the same number: two
        // cases give 1, 1, 2, 2.
        ++number;
    }
}

} // namespace vx
