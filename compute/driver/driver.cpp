// The course of one computation.
#include "compute/driver/driver.h"

#include "base/code_page.h"
#include "base/text.h"
#include "compute/driver/solid_values.h"
#include "compute/driver/stresses.h"
#include "platform/os/files.h"

namespace vx::compute {
namespace {

void report(const Progress& progress, std::string_view detail) {
    constexpr int width = 25;
    if (progress)
        progress(padded(toDos("Berechnung läuft"), width), padded(detail, width));
}

/// What the kernel has computed stays in `values` also when it fails.
void thinSectionPass(const thinSectionInput& input, kernel::SectionResult& values) {
    thinSectionResult record{};
    const std::unique_ptr<thinSectionResult, decltype(&DuenQuerSchnittAusFrei)> owner(&record, DuenQuerSchnittAusFrei);
    calcErrorRecord error{};
    const bool succeeded = DuenQuerSchnitt(&input, &record, &error) == 0;
    values = kernel::toSectionResult(record);
    require(succeeded, error);
}

void addStresses(const sectionJob& job, sectionResults& results, const Progress& progress) {
    results.stresses.emplace();
    report(progress, "statische Momente");
    const PlacedPoints points =
        results.thin ? thinStressPoints(job, *results.thin) : solidStressPoints(job, results.solid->ideal);
    report(progress, "Spannungsberechnung");
    results.stresses = stressCalculation(job, results, points);
}

sectionResults computeFile(const std::string& fileName, const Progress& progress) {
    try {
        return computeSection(readSectionJob(fileName), progress);
    } catch (const kernel::CalcError& error) {
        return {error.codes()};
    }
}

} // namespace

sectionResults computeSection(const sectionJob& job, const Progress& progress) {
    sectionResults results;
    report(progress, "Querschnittswerte");
    try {
        if (job.thin)
            thinSectionPass(*job.thin, results.thin.emplace(kernel::SectionResult{}));
        else
            solidSectionPasses(job.solid, results.solid.emplace());
        if (job.wantsStresses)
            addStresses(job, results, progress);
    } catch (const kernel::CalcError& error) {
        results.error = error.codes();
    }
    return results;
}

void runSectionCalculation(const Progress& progress) {
    // Nothing of an earlier or an aborted computation may pass for this one's.
    os::removeFiles("sxverte.bin");
    os::removeFiles(resultsFile);
    os::replaceFile(resultsFile, writeResults(computeFile(jobTextFile, progress)));
}

} // namespace vx::compute
