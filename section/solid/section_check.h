// Whether the parts of a solid section make a plausible body together. Pure: the callers show the
// complaints.
#pragma once

#include "section/solid/messages.h"
#include "section/solid/solid_section.h"

#include <optional>

namespace vx {

/// The first rule that the arrangement of the parts breaks.
struct SectionComplaint {
    SolidMessage message;
    /// The offending part, from 1; one more than there are parts when the concrete falls apart.
    int part;

    bool operator==(const SectionComplaint&) const = default;
};

/// Checks parts that are each sound (`checkPart`) against each other: holes and rings lie inside
/// concrete, nothing overlaps partly, no concrete lies in a hole or a tendon, and the concrete is
/// one body.
std::optional<SectionComplaint> checkArrangement(const SolidSection& section);

} // namespace vx
