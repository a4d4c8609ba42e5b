// Ownership of a file descriptor.
#include "platform/os/descriptor.h"

#include <unistd.h>

namespace vx::os {

Descriptor::~Descriptor() {
    if (number_ >= 0)
        ::close(number_);
}

} // namespace vx::os
