// Runs one computation in the current directory, with no window: "arb1." in, "arb8." out.
// The exit code is 0 whenever the results file was written; its header tells whether the computation failed.
#include "base/error.h"
#include "compute/driver/driver.h"

#include <iostream>

int main() {
    try {
        vx::compute::runSectionCalculation();
        return 0;
    } catch (const vx::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
