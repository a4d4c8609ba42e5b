// The computation driver: from the computation text to the results file.
#pragma once

#include "compute/driver/job.h"
#include "compute/results/results_file.h"

#include <functional>

namespace vx::compute {

/// The driver's files in the current directory.
constexpr const char* jobTextFile = "arb1.";
constexpr const char* resultsFile = "arb8.";

/// Told what the driver begins to do; both texts are 25 characters in the DOS code page.
using Progress = std::function<void(std::string_view action, std::string_view detail)>;

/// The values of the job's section, and its stresses when they are wanted. A failure is told by the results' error.
sectionResults computeSection(const sectionJob& job, const Progress& progress = {});

/// Computes the job in `jobTextFile` and writes `resultsFile`, whose header tells whether the computation failed.
/// Throws `os::FileError` when that file cannot be written.
void runSectionCalculation(const Progress& progress = {});

} // namespace vx::compute
