// All that is entered for one position: the options, a section of either kind, and the input for its stresses.
#pragma once

#include "programs/input/record/input_options.h"
#include "section/solid/solid_section.h"
#include "section/thinwall/thin_section.h"

#include <vector>

namespace vx {

/// The section forces of one load case in kN and m, in the order in which they are stored. A solid section uses the
/// first five.
struct LoadCase {
    float normalForce = 0;
    float shearY = 0;
    float shearZ = 0;
    float momentY = 0;
    float momentZ = 0;
    float bimoment = 0;
    float torsion = 0;
    float stVenantTorsion = 0; ///< the part of `torsion` that is no warping torsion

    bool operator==(const LoadCase&) const = default;
};

/// The members of a load case in stored order.
inline constexpr std::array loadCaseValues{&LoadCase::normalForce, &LoadCase::shearY,         &LoadCase::shearZ,
                                           &LoadCase::momentY,     &LoadCase::momentZ,        &LoadCase::bimoment,
                                           &LoadCase::torsion,     &LoadCase::stVenantTorsion};

/// A point at which the stresses are wanted. A default point is a cleared one.
struct StressPoint {
    std::int32_t element = 1; ///< the part, plate or row that it lies on, from 1
    StoredPoint at{};

    bool operator==(const StressPoint&) const = default;
};

/// The numbers are stored.
enum class CutKind : std::int32_t {
    AtPoint = 0, ///< cuts through a point, parallel to the axes
    Search = 1,  ///< the place of the element's largest shear stress; point and widths are not used
};

/// A place at which the shear stresses are wanted. A default line is a cleared one.
struct CutLine {
    std::int32_t element = 1;
    CutKind kind = CutKind::AtPoint;
    StoredPoint at{};
    /// In millimetres whatever the length unit; 0 leaves it to the computation. Thin-walled: the wall's thickness.
    /// Solid: the widths of the cuts parallel to y and to z.
    float width1 = 0;
    float width2 = 0;

    bool operator==(const CutLine&) const = default;
};

/// The lists of masks 3 to 5. They are kept while the stress switch is off.
struct StressInput {
    static constexpr int maxLoadCases = 14;
    static constexpr int maxPoints = 20;
    static constexpr int maxCutLines = 20;

    std::vector<LoadCase> loadCases{};
    std::vector<StressPoint> points{};
    std::vector<CutLine> cutLines{};

    bool operator==(const StressInput&) const = default;
};

/// Both kinds of section are kept side by side; the options say which one counts.
struct SectionInput {
    float mark = 4; ///< the record's second word: kept, never used
    InputOptions options = defaultOptions();
    ThinSection thin{};
    SolidSection solid{};
    StressInput stress{};

    /// The number of parts, plates or rows of the section that counts.
    int elementCount() const;
    /// Sets the length unit of the options and of the thin-walled section's display.
    void setLengthUnit(LengthUnit unit);
    /// Notes the reference length of the section that counts, and the extents of a thin-walled one.
    void noteExtents(const Box& extents);

    bool operator==(const SectionInput&) const = default;
};

} // namespace vx
