// What the driver's tests share.
#pragma once

#include "platform/os/files.h"
#include "tests/support/compute/jobs.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace vx::test {

class Job : public testing::Test {
    Sandbox sandbox_;
};

/// Equal within a share of the expected value; the default allows for single precision.
inline auto about(double expected, double share = 2e-5) {
    const double margin = std::abs(expected) * share + 1e-12;
    return testing::AllOf(testing::Ge(expected - margin), testing::Le(expected + margin));
}

inline const std::vector<std::string> iSection{platePart({0, 0}, 0.3, 0.01, 90), platePart({0, -0.16}, 0.2, 0.02, 0),
                                               platePart({0, 0.16}, 0.2, 0.02, 0)};

} // namespace vx::test
