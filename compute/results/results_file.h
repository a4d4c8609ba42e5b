// The results file of a computation, as a value with its one codec; see docs/formats/results_file.md.
#pragma once

#include "base/geometry.h"
#include "companions/xsect/xsect32.h"
#include "kernel/section.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::compute {

/// What one computation can hold; together they keep the file below 250 MB.
constexpr int maxStressPoints = 65535;
constexpr int maxLoadCases = 64;

/// The three results of a solid section, in the file's order. A pass that was skipped is all zero.
struct SolidResults {
    xsectResult concrete{};
    xsectResult steel{};
    xsectResult ideal{};
};

/// What kind of point it is, or what it is the extreme of within its part in one load case. The numbers are stored.
enum class PointState : std::int32_t {
    Inner = 0,         ///< placed on a plate, or on a grid inside a solid part
    Outline = 1,       ///< placed on a solid part's outline; has no shear stress
    Cut = 2,           ///< the user's cut
    User = 3,          ///< the user's stress point; has no shear stress
    GreatestShear = 4, ///< where a cut line asks for it
    ExtremeNormal = 5, ///< the greatest stress, or the greatest compression
    Outside = 6,       ///< a grid point outside its part or in a cavity, or a plate's point in a hole; has no stresses
    GreatestNormalAndShear = 7,
};

/// A point at which stresses are computed, with the static moments of what a cut through it separates.
struct stressPoint {
    int part = 0;  ///< counted from 0
    int plate = 0; ///< thin-walled: index of the result plate
    Point at;      ///< thin-walled: in the result plates' coordinates; solid: from the ideal centroid
    double omega = 0;
    double width1 = 0; ///< thin-walled: the thickness; solid: width of the cut along y, which carries Vz
    double width2 = 0; ///< solid: width of the cut along z, which carries Vy
    double Sy = 0;
    double Sz = 0;
    double Somega = 0;
};

/// The stresses at one point in one load case.
struct PointStresses {
    PointState state = PointState::Inner;
    double sigmaN = 0, sigmaMy = 0, sigmaMz = 0, sigmaB = 0;
    double sigma = 0; ///< the sum of the four
    double tauVy = 0, tauVz = 0;
    double kindValue1 = 0; ///< thin-walled: St-Venant shear; solid: the larger principal stress
    double kindValue2 = 0; ///< thin-walled: warping shear; solid: the smaller principal stress
    double tau = 0;
    double sigmaV = 0; ///< comparison stress
};

struct StressResults {
    std::vector<stressPoint> points;
    std::vector<std::vector<PointStresses>> cases; ///< [load case][point]
};

/// Everything a computation yields. Neither kind of values is there when its text could not be read.
struct sectionResults {
    calcErrorRecord error{};
    std::optional<kernel::SectionResult> thin;
    std::optional<SolidResults> solid;
    std::optional<StressResults> stresses; ///< there when they were asked for, if only empty

    bool failed() const { return error.code1 != 0; }
};

/// The two ends of a plate's centre line.
inline Point startOf(const resultPlate& plate) {
    return {plate.y0, plate.z0};
}
inline Point endOf(const resultPlate& plate) {
    return {plate.y1, plate.z1};
}

/// Whether a plate has a thickness. The others only connect plates.
bool hasMaterial(const resultPlate& plate);

/// Whether the section's plates close a cell or lie apart, as a tube's do too. Its static moments and warping are then
/// not computed, and stay 0 like the stresses that follow from them. A single plate needs no neighbours.
bool lacksShearFlow(const kernel::SectionResult& section);

/// The file's bytes; reals are stored in single precision.
std::string writeResults(const sectionResults& results);

/// Of a failed computation only the error is read. Throws `DataError` when counts, offsets, states or plate numbers do
/// not fit the file, or a value is not finite.
sectionResults parseResults(std::string_view bytes);

} // namespace vx::compute
