// The texts of the stress pictures, and the run through the load cases.
#include "programs/results/pictures/stress_pictures.h"

#include "base/format.h"
#include "programs/input/listing/input_listing.h"

namespace vx {
namespace {

// Prints the stress pictures and serves their texts. The constructor loads the mask first, since
// the progress display reads its lines from it, and the print loop takes the load cases in pairs,
// refilling heading and diagrams of its own copy of the picture on each pass.
constexpr int stressPicturesMask = 65;

} // namespace

StressTexts::StressTexts(const PictureOutput& output, StressText detail)
    : mask_(loadMask(listMaskFile, stressPicturesMask)) {
    showProgress(output, mask_, static_cast<int>(StressText::Action), static_cast<int>(detail));
}

bool hasStresses(const compute::sectionResults& results) {
    return results.stresses && !results.stresses->cases.empty() && !results.stresses->points.empty();
}

void printNormalStresses(const PictureOutput& output, resultPicture picture, const std::vector<CaseStresses>& cases,
                         const std::function<Diagram(const CaseStresses&)>& diagramOf) {
    constexpr int columnsOfFirstCase = 44;
    const StressTexts texts(output, StressText::NormalDetail);
    for (std::size_t first = 0; first < cases.size(); first += 2) {
        // Case numbers count from 1. With three cases the second pass has `first` = 2 and formats
        // 3 and 4; as no case 4 exists, the heading is then cut to its first 44 columns.
        picture.heading = formatted(texts.format(StressText::NormalHeading), first + 1, first + 2);
        picture.diagrams = {diagramOf(cases[first])};
        if (first + 1 < cases.size())
            picture.diagrams.push_back(diagramOf(cases[first + 1]));
        else
            picture.heading.resize(columnsOfFirstCase, ' ');
        printPicture(output, picture);
    }
}

} // namespace vx
