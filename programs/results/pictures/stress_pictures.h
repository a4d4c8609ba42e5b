// What the stress pictures of solid and thin-walled sections share: their texts, and two load cases to a picture.
#pragma once

#include "programs/results/pictures/picture_frame.h"

namespace vx {

/// The stresses of one load case, point by point.
using CaseStresses = std::vector<compute::PointStresses>;

/// How far above the lower edge of a stress picture's window its scale bars start, as a share of its height.
constexpr double stressBarLevel = 0.04;

/// Which stress a diagram shows.
using StressValue = double compute::PointStresses::*;

/// The text lines of the stress pictures' mask.
enum class StressText {
    NormalHeading = 1,
    Action = 2,
    NormalDetail = 3,
    ShearDetail = 4,
    ComponentsHeading = 5,
    PrincipalHeading = 6,
    ComparisonHeading = 7,
    IncompleteShear = 8,
};

class StressTexts {
public:
    /// Loads the mask, and shows `detail` as what is being drawn.
    StressTexts(const PictureOutput& output, StressText detail);

    std::string text(StressText line) const { return mask_.msktxt(static_cast<int>(line)); }
    MaskFormat format(StressText line) const { return mask_.format(static_cast<int>(line)); }

private:
    CurrentMask mask_;
};

/// Whether there is a load case with points to draw.
bool hasStresses(const compute::sectionResults& results);

/// Prints `picture` once for every two load cases, with the diagrams that `diagramOf` makes of them.
void printNormalStresses(const PictureOutput& output, resultPicture picture, const std::vector<CaseStresses>& cases,
                         const std::function<Diagram(const CaseStresses&)>& diagramOf);

} // namespace vx
