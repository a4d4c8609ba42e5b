// The sample parts of the kernel's tests and benchmarks.
#include "tests/support/kernel/kernel_parts.h"

#include <array>

namespace vx::test {
namespace {

// Turns tabulated profiles and plain dimensions into kernel parts and runs the kernel on them. The
// table keeps the units of printed catalogues, and `rolled` converts a row to metres on the way
// out. The part functions take their arguments by value and return the result, so calls can be
// nested: build a part, punch it, move the list, then hand it to `computed`.
struct CatalogueRow {
    double h, b, s, t, r1, r2, r3, ys, zs; // mm
    double flangeSlope, webSlope;          // per cent
    double A, Iy, Iz, Iyz, It, Iomega;     // powers of cm
    double ySc, zSc;                       // mm
};

// The row order is a key: `rolled` reads row `family - 1`, so a row added or moved here must match
// the numbers of `ProfileFamily`.
constexpr std::array<CatalogueRow, 7> catalogue{{
    {200, 90, 7.5, 11.3, 7.5, 4.5, 0, 45, 100, 14, 0, 33.4, 2140, 117, 0, 13.5, 10520, 0, 0},
    {200, 75, 8.5, 11.5, 11.5, 6, 0, 20.1, 100, 8, 0, 32.2, 1910, 148, 0, 11.9, 9070, -39.4, 0},
    {150, 100, 10, 10, 12, 6, 0, 23.4, 48.1, 0, 0, 24.2, 552.6, 198.5, 192.5, 8.63, 0, -18.4, 43.1},
    {219.1, 219.1, 6.3, 6.3, 0, 0, 0, 109.55, 109.55, 0, 0, 42.1, 2386, 2386, 0, 4770, 0, 0, 0},
    {200, 120, 8, 8, 8, 12, 0, 60, 100, 0, 0, 48, 2530, 1130, 0, 2500, 0, 0, 0},
    {60, 60, 7, 7, 7, 3.5, 2, 30, 16.6, 2, 2, 7.94, 24, 12.2, 0, 1.45, 0, 0, -13.1},
    {100, 55, 6.5, 8, 8, 4, 0, 51.75, 50, 0, 0, 14.5, 222, 72.5, 97.2, 3, 1000, 0, 0},
}};

} // namespace

kernel::Part plate(double b, double t, double y, double z, double angle) {
    return {{.y = y, .z = z, .angle = angle, .b = b, .t = t}};
}

kernel::Part rolled(kernel::ProfileFamily family) {
    const auto type = static_cast<std::int16_t>(family);
    // `at` throws std::out_of_range for a family number outside 1 to 7.
    const CatalogueRow& row = catalogue.at(type - 1);
    constexpr double mm = 1e-3;
    // Powers of cm become powers of m, so 33.4 cm² is stored as 0.00334 m². The shear areas are
    // plain products: 90 x 11.3 mm gives Ay = 0.001017 m² for the first row. The slopes stay in
    // per cent.
    return {{.type = type,
             .A = row.A * 1e-4,
             .Ay = row.b * row.t * mm * mm,
             .Az = row.h * row.s * mm * mm,
             .Iy = row.Iy * 1e-8,
             .Iz = row.Iz * 1e-8,
             .Iyz = row.Iyz * 1e-8,
             .It = row.It * 1e-8,
             .Iomega = row.Iomega * 1e-12,
             .ySc = row.ySc * mm,
             .zSc = row.zSc * mm,
             .ys = row.ys * mm,
             .zs = row.zs * mm,
             .b = row.b * mm,
             .h = row.h * mm,
             .s = row.s * mm,
             .t = row.t * mm,
             .r1 = row.r1 * mm,
             .r2 = row.r2 * mm,
             .r3 = row.r3 * mm,
             .flangeSlope = row.flangeSlope,
             .webSlope = row.webSlope}};
}

kernel::Part withHoles(kernel::Part part, std::vector<partCutout> holes) {
    part.cutouts = std::move(holes);
    return part;
}

std::vector<kernel::Part> moved(std::vector<kernel::Part> parts, double degrees, Point shift) {
    for (kernel::Part& part : parts) {
        // The turn comes before the shift, so the shift itself is not turned. `rotated` gets
        // radians, while the part's own angle is kept in degrees.
        const Point place = rotated({part.y, part.z}, toRadians(degrees)) + shift;
        part.y = place.y;
        part.z = place.z;
        part.angle += degrees;
    }
    return parts;
}

kernel::SectionResult computed(std::vector<kernel::Part> parts, std::uint16_t flags) {
    kernel::SectionResult result{};
    kernel::sectionValues({5, flags, std::move(parts)}, result);
    return result;
}

} // namespace vx::test
