// The sample positions as fixtures.
#include "tests/support/samples/samples.h"

#include "platform/os/paths.h"
#include "programs/input/samples/sample_positions.h"

#include <fstream>

namespace vx::test {

// Parses the shipped profile library straight from the data directory, so no sandbox has to be
// filled first, builds the sample positions from it and returns a copy of the input whose name
// matches exactly; another name throws std::invalid_argument.
SectionInput sampleInput(std::string_view name) {
    std::ifstream file(os::shippedDataDirectory() / "p1w" / profileLibraryFile, std::ios::binary);
    const ProfileDirectory directory(parseProfileLibrary(std::string(std::istreambuf_iterator<char>(file), {})));
    for (const SamplePosition& sample : samplePositions(directory))
        if (sample.name == name)
            return sample.input;
    throw std::invalid_argument("no sample " + std::string(name));
}

} // namespace vx::test
