// Computation texts for tests and benchmarks.
#include "tests/support/compute/jobs.h"

#include "base/format.h"
#include "base/records.h"
#include "platform/os/files.h"

namespace vx::test {
namespace {

// Builds computation texts line by line in fixed-column formats, and runs them. A job is these
// opening lines followed by the parts, which the part builders return as finished text, so parts
// can be joined by plain concatenation. runJob passes the text through the job file and reads the
// answer back from the results file.
std::string head(int kind, const std::optional<StressBlock>& stresses) {
    std::string text = joinLines({formatted("(2I2,F12.6)", kind, stresses ? 1 : 0, stresses ? stresses->spacing : 1),
                                  formatted("(3F9.0)", concreteModulus, steelModulus, steelModulus), "limits follow",
                                  "0 0 0 0", "0 0 0 0"});
    // The count line names points, cuts, cases, but the blocks follow in the order cases, points,
    // cuts. Changing one order without the other would make the reader take lines for the wrong
    // block.
    if (stresses)
        text +=
            joinLines({formatted("(3I4)", stresses->points.size(), stresses->cuts.size(), stresses->cases.size())}) +
            joinLines(stresses->cases) + joinLines(stresses->points) + joinLines(stresses->cuts);
    return text;
}

std::string partLine(int type, int count, Material material, Point reference) {
    return formatted("(3I5,2F12.6)", type, count, static_cast<int>(material), reference.y, reference.z) + '\n';
}

} // namespace

std::string solidPart(int type, Material material, Point reference, std::vector<double> dimensions, int count) {
    // The format has 14 fields, so missing dimensions are filled with zeros and surplus ones are
    // dropped.
    dimensions.resize(14);
    return partLine(type, count, material, reference) +
           joinLines(formatLines("(14F11.6)", {dimensions.begin(), dimensions.end()}));
}

std::string rectangle(Point reference, double width, double height, Material material) {
    // Height comes first in the dimensions: a width of 0.3 and a height of 0.5 give 0.5, 0.3.
    return solidPart(2, material, reference, {height, width});
}

std::string polygonPart(const Polygon& corners, Material material) {
    std::string text = partLine(0, static_cast<int>(corners.size()), material, {});
    for (const Point corner : corners)
        text += formatted("(2F16.9)", corner.y, corner.z) + '\n';
    return text;
}

std::string platePart(Point centre, double width, double thickness, double angle,
                      const std::vector<std::string>& holes) {
    // The second line ends with the number of holes, so exactly that many hole lines must follow.
    return joinLines(
               formatLines("('0',3F12.6/2F12.6,I3)", {centre.y, centre.z, angle, width, thickness, holes.size()})) +
           joinLines(holes);
}

std::string solidJob(const std::string& parts, const std::optional<StressBlock>& stresses) {
    return head(0, stresses) + parts;
}

std::string thinJob(const std::vector<std::string>& parts, const std::optional<StressBlock>& stresses) {
    // Unlike a solid job, a thin one states its number of parts before them.
    return head(1, stresses) + std::to_string(parts.size()) + " 5 15\n" + joinLines(parts);
}

compute::sectionResults runJob(std::string_view text) {
    os::writeFile(compute::jobTextFile, text);
    compute::runSectionCalculation();
    return os::parseFile(compute::resultsFile, compute::parseResults);
}

} // namespace vx::test
