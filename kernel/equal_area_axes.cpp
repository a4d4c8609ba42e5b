// The lines that halve the area of the plates, and the static moments of the halves (the plastic moduli).
#include "kernel/stages.h"

namespace vx::kernel {
namespace {

constexpr double areaTolerance = 1e-6; // one square millimetre
constexpr int maxBisections = 64;      // by then the interval is below the precision of a double

/// The rectangles of all plates, holes counting against the others.
class Rectangles {
public:
    void add(const Plates& plates) {
        for (const CentrePlate& plate : plates) {
            rectangles_.push_back({plate.corners(), plate.thickness < 0 ? -1.0 : 1.0});
            area_ += plate.area();
        }
    }

    double area() const { return area_; }

    ClippedArea within(const HalfPlane& side) const {
        ClippedArea sum;
        for (const auto& [corners, sign] : rectangles_) {
            const ClippedArea clipped = clipPolygon(corners, side);
            sum.area += sign * clipped.area;
            sum.moment += sign * clipped.moment;
        }
        return sum;
    }

private:
    struct Rectangle {
        std::array<Point, 4> corners;
        double sign;
    };

    std::vector<Rectangle> rectangles_;
    double area_ = 0;
};

/// How far along `normal` from `centroid`, at most `reach`, the line lies that halves the area.
double halvingOffset(const Rectangles& section, Point centroid, Point normal, double reach) {
    double low = -reach;
    double high = reach;
    double offset = 0;
    for (int step = 0; step < maxBisections; ++step) {
        offset = (low + high) / 2;
        const double excess = section.within({centroid + normal * offset, normal}).area - section.area() / 2;
        if (std::abs(excess) <= areaTolerance)
            break;
        (excess > 0 ? high : low) = offset;
    }
    return offset;
}

/// Finds the two axes along `first` and across it, and returns their offsets in these directions.
Point halve(const Rectangles& section, Point centroid, Point first, const Box& extent, halfMoments& moments) {
    const Point second = normalOf(first);
    const Point offset{halvingOffset(section, centroid, first, std::max(-extent.min.y, extent.max.y)),
                       halvingOffset(section, centroid, second, std::max(-extent.min.z, extent.max.z))};
    const Point crossing = centroid + first * offset.y + second * offset.z;
    const auto behind = [&](Point normal) { return section.within({crossing, normal}).moment; };
    moments = {.stmo = behind(second), .stmu = behind(-second), .stml = behind(-first), .stmr = behind(first)};
    return offset;
}

} // namespace

void equalAreaAxes(const Model& parts, const Model& holes, thinSectionValues& values) {
    Rectangles section;
    section.add(parts.plates);
    section.add(holes.plates);
    const Point centroid{values.sy, values.sz};
    const Point principal = halve(section, centroid, unitVector(toDegrees(values.Alpha)),
                                  {{values.min1, values.min2}, {values.max1, values.max2}}, values.principalHalves);
    values.h1 = principal.y;
    values.h2 = principal.z;
    const Point upright =
        halve(section, centroid, {1, 0}, {{values.Ymin, values.Zmin}, {values.Ymax, values.Zmax}}, values.yzHalves);
    values.hy = upright.y;
    values.hz = upright.z;
}

} // namespace vx::kernel
