// The stress pictures of a thin-walled section.
#include "base/format.h"
#include "programs/results/pictures/centre_lines.h"
#include "programs/results/pictures/stress_pictures.h"

namespace vx {
namespace {

using compute::PointState;
using compute::PointStresses;

constexpr PictureSize pictureSize{13, 12, 15};

/// At each station of a plate: on one face, on the centre line, on the other face.
constexpr std::size_t pointsPerStation = 3;

bool isStationPoint(PointState state) {
    return state == PointState::Inner || state == PointState::GreatestShear || state == PointState::ExtremeNormal ||
           state == PointState::GreatestNormalAndShear;
}

/// Makes the stress diagrams of one section.
class StressDiagrams {
public:
    explicit StressDiagrams(const compute::sectionResults& results)
        : points_(results.stresses->points), shift_(shiftToCentroid(*results.thin)),
          box_(Sxva_plateBox(centredPlates(*results.thin))), layout_(twoCopies(box_, stressBarLevel)) {}

    resultPicture emptyPicture() const { return {.size = pictureSize, .layout = layout_}; }

    /// Bands of ordinates around every plate: along both faces, and across both ends.
    Diagram bands(const CaseStresses& stresses, StressValue value) const {
        double greatest = 0;
        for (const PointStresses& atPoint : stresses)
            greatest = std::max(greatest, std::abs(atPoint.*value));
        const StressScale scale(greatest, box_, layout_.window);

        Diagram diagram{.bar = scale.bar()};
        std::vector<DiagramLine> faces;
        for (const auto& [from, to] : connections(stresses)) {
            const Point start = points_[from].at + shift_;
            const Point end = points_[to].at + shift_;
            diagram.addBand(start, end, scale.ordinate(stresses[from].*value), scale.ordinate(stresses[to].*value));
            faces.push_back({plateStroke, {start, end}});
        }
        std::ranges::move(faces, std::back_inserter(diagram.lines));
        return diagram;
    }

private:
    /// The pairs of points that are neighbours on the outline of a plate. Stations in a hole are left out, so that
    /// the steel on either side of it ends there as at the plate's ends.
    std::vector<std::pair<std::size_t, std::size_t>> connections(const CaseStresses& stresses) const {
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        std::optional<std::size_t> first; // of the current plate
        const auto onPlate = [&](std::size_t i) {
            return first && i < points_.size() && points_[i].plate == points_[*first].plate &&
                   isStationPoint(stresses[i].state);
        };
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (!isStationPoint(stresses[i].state))
                continue;
            if (!onPlate(i))
                first = i;
            const std::size_t across = (i - *first) % pointsPerStation;
            const bool atEnd =
                i - *first < pointsPerStation || !onPlate(i - pointsPerStation) || !onPlate(i + pointsPerStation);
            if (atEnd && across != 2 && onPlate(i + 1))
                pairs.emplace_back(i, i + 1);
            if (across != 1 && onPlate(i + pointsPerStation))
                pairs.emplace_back(i, i + pointsPerStation);
        }
        return pairs;
    }

    const std::vector<compute::stressPoint>& points_;
    Point shift_;
    Box box_;
    PictureLayout layout_;
};

bool hasPlateStresses(const compute::sectionResults& results) {
    return hasStresses(results) && !results.thin->plates.empty();
}

} // namespace

void Sxva_unz(const PictureOutput& output, const SectionInput&, const compute::sectionResults& results) {
    if (!hasPlateStresses(results))
        return;
    const StressDiagrams diagrams(results);
    printNormalStresses(output, diagrams.emptyPicture(), results.stresses->cases,
                        [&](const CaseStresses& stresses) { return diagrams.bands(stresses, &PointStresses::sigma); });
}

void Sxva_usz(const PictureOutput& output, const SectionInput&, const compute::sectionResults& results) {
    if (!hasPlateStresses(results))
        return;
    const StressTexts texts(output, StressText::ShearDetail);
    const StressDiagrams diagrams(results);
    resultPicture picture = diagrams.emptyPicture();
    for (int number = 1; const CaseStresses& stresses : results.stresses->cases) {
        picture.heading = formatted(texts.format(StressText::ComparisonHeading), number++);
        picture.diagrams = {diagrams.bands(stresses, &PointStresses::tau),
                            diagrams.bands(stresses, &PointStresses::sigmaV)};
        if (compute::lacksShearFlow(*results.thin))
            for (Diagram& diagram : picture.diagrams)
                diagram.remark = trimRight(texts.text(StressText::IncompleteShear));
        printPicture(output, picture);
    }
}

} // namespace vx
