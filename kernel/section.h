// A thin-walled section and its result as C++ values, and the computation between the two.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/data_lines.h"
#include "kernel/velmor32.h"

namespace vx::kernel {

/// The magnitude of a part's type.
enum class ProfileFamily { Plate, I, Channel, Angle, CircularHollow, RectangularHollow, T, Z };

/// One plate or rolled profile with its holes.
struct Part : thinPartValues {
    std::vector<partCutout> cutouts;

    ProfileFamily family() const { return static_cast<ProfileFamily>(type < 0 ? -type : type); }
};

/// The description of a section; see `thinSectionInput`.
struct SectionInput {
    std::uint16_t nStrips = 0;
    std::uint16_t flags = 0;
    std::vector<Part> parts;
};

/// The values of a section with its centre-line model. Create it with `{}`, which zeroes the values.
struct SectionResult : thinSectionValues {
    std::vector<resultPlate> plates;
};

/// Reads a section from the next data lines. Throws `CalcError`; what was read until then stays in `input`.
void readSection(DataLineReader& lines, SectionInput& input);

/// Computes a section. Throws `CalcError`; what was computed until then stays in `result`, the rest is 0.
void sectionValues(const SectionInput& input, SectionResult& result);

/// A copy of the C record as a value.
SectionResult toSectionResult(const thinSectionResult& record);
Part toPart(const thinSectionPart& record);

} // namespace vx::kernel
