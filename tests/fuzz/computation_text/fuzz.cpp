// The computation text: whatever it holds, the results file can be read again.
#include "tests/support/fuzz.h"

#include "platform/os/files.h"
#include "tests/support/compute/jobs.h"
#include "tests/support/sandbox.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    using namespace vx::compute;
    static const vx::test::Sandbox sandbox;
    vx::os::writeFile(jobTextFile, input);
    try {
        parseResults(writeResults(computeSection(readSectionJob(jobTextFile))));
    } catch (const vx::kernel::CalcError&) {
        // The reader has refused the text.
    } catch (const vx::DataError&) {
        std::abort();
    }
}
