// The reader of the computation text.
#include "compute/driver/job.h"

#include "compute/driver/failures.h"
#include "compute/results/results_file.h"
#include "platform/os/files.h"

namespace vx::compute {
namespace {

constexpr std::int16_t thinWalled = 1;

std::string readText(const std::string& fileName) {
    try {
        return os::readFile(fileName);
    } catch (const os::FileError&) {
        throw kernel::CalcError(failure::textMissing);
    }
}

void readStressBlock(kernel::DataLineReader& lines, sectionJob& job) {
    // As decimal integers, so that a count beyond 16 bits is refused rather than wrapped.
    int nPoints = 0;
    int nCutLines = 0;
    int nCases = 0;
    lines.read(nPoints, nCutLines, nCases);
    require(std::min({nPoints, nCutLines, nCases}) >= 0 && std::max(nPoints, nCutLines) <= INT16_MAX &&
                nCases <= maxLoadCases,
            failure::badCount);
    job.loadCases.resize(nCases);
    for (loadCase& c : job.loadCases)
        lines.read(c.N, c.Vy, c.Vz, c.My, c.Mz, c.B, c.Mx, c.Mxp);
    for (int i = 0; i < nPoints; ++i) {
        std::int16_t number = 0;
        Point at;
        lines.read(number, at.y, at.z);
        job.points.push_back({number - 1, at});
    }
    for (int i = 0; i < nCutLines; ++i) {
        std::int16_t number = 0;
        std::int16_t kind = 0;
        cutLine cut;
        lines.read(number, kind, cut.at.y, cut.at.z, cut.b1, cut.b2);
        cut.number = number - 1;
        cut.kind = static_cast<cutLine::Kind>(kind);
        job.cutLines.push_back(cut);
    }
}

/// The kernel reads its part of the text itself, behind the lines that we have read.
ThinInput readThinSection(const std::string& fileName, int linesRead) {
    const std::shared_ptr<thinSectionInput> input(new thinSectionInput{}, [](thinSectionInput* record) {
        DuenQuerSchnittEinFrei(record);
        delete record;
    });
    calcErrorRecord error{};
    if (DuenQuerSchnittEin(fileName.c_str(), input.get(), &error, nullptr, &linesRead) != 0)
        throw kernel::CalcError(error);
    return input;
}

MaterialWeights materialWeights(double concrete, double prestressing, double reinforcing) {
    constexpr double maxRatio = 1e9;
    require(concrete > 0 && std::min(prestressing, reinforcing) >= 0 &&
                std::max(prestressing, reinforcing) / concrete < maxRatio,
            failure::badModulus);
    return {1, prestressing / concrete, reinforcing / concrete, -1};
}

void checkStressInput(const sectionJob& job) {
    require(job.pointSpacing > 0, failure::badSpacing);
    const auto namesAPart = [&](const auto& entry) { return entry.number >= 0 && entry.number < job.partCount(); };
    require(std::ranges::all_of(job.points, namesAPart) && std::ranges::all_of(job.cutLines, namesAPart),
            failure::noSuchPart);
}

} // namespace

sectionJob readSectionJob(const std::string& fileName) {
    kernel::DataLineReader lines(readText(fileName), driverCatalogue);
    sectionJob job;
    std::int16_t kind = 0;
    std::int16_t stressSwitch = 0;
    lines.read(kind, stressSwitch, job.pointSpacing);
    std::array<double, 3> modulus{};
    lines.read(modulus[0], modulus[1], modulus[2]);
    // Two lines of stress limits, which only the lists use.
    std::array<double, 4> limits{};
    lines.read(limits[0], limits[1], limits[2], limits[3]);
    lines.read(limits[0], limits[1], limits[2], limits[3]);
    if (stressSwitch != 0)
        readStressBlock(lines, job);

    if (kind == thinWalled)
        job.thin = readThinSection(fileName, lines.lineCount());
    else
        job.solid = readSolidParts(lines, materialWeights(modulus[0], modulus[1], modulus[2]));

    job.wantsStresses = stressSwitch == 1;
    if (job.wantsStresses)
        checkStressInput(job);
    return job;
}

} // namespace vx::compute
