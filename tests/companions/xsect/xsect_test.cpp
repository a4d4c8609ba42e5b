// The solid library against finite-element results and closed solutions.
#include "companions/xsect/torsion.h"
#include "companions/xsect/xsect32.h"

#include <gtest/gtest.h>

namespace vx::xsect {
namespace {

using Figures = std::vector<Figure>;

// Passes the figures through the library's C interface as parallel arrays. All corners follow one
// another and the counts tell where each figure ends: the box with a hole gives counts 4 and 4,
// eight values each of y and z, and -1 as the second weight.
xsectResult valuesOf(const Figures& figures) {
    std::vector<std::int32_t> counts;
    std::vector<float> weights, diameters, y, z;
    for (const Figure& figure : figures) {
        counts.push_back(static_cast<std::int32_t>(figure.corners.size()));
        weights.push_back(static_cast<float>(figure.weight));
        diameters.push_back(static_cast<float>(figure.diameter));
        for (const Point corner : figure.corners) {
            y.push_back(static_cast<float>(corner.y));
            z.push_back(static_cast<float>(corner.z));
        }
    }
    // The set only points into the vectors, so they must be filled before this and outlive the
    // call; a later push_back could move their contents.
    const polygonSet set{static_cast<std::int32_t>(figures.size()),
                         counts.data(),
                         weights.data(),
                         diameters.data(),
                         y.data(),
                         z.data(),
                         1};
    xsectResult result{};
    EXPECT_EQ(QuerWerte(&set, &result), 0);
    return result;
}

struct Reference {
    const char* name;
    Figures figures;
    // Iy belongs to bending about the y axis, with z as the lever arm: 0.3·0.6³/12 = 0.0054 for
    // the first rectangle. I1 is the greater principal value, so for the flat slab it equals Iz.
    double A, ys, zs, Iy, Iz, I1, I2, J;
};

// From a converged two-dimensional finite-element analysis.
const Reference references[] = {
    {"rectangle 0.3x0.6",
     {{{{0, 0}, {0.3, 0}, {0.3, 0.6}, {0, 0.6}}}},
     0.18,
     0.15,
     0.3,
     0.0054,
     0.00135,
     0.0054,
     0.00135,
     0.0037046432},
    {"slab 2.0x0.1",
     {{{{0, 0}, {2, 0}, {2, 0.1}, {0, 0.1}}}},
     0.2,
     1,
     0.05,
     0.00016666667,
     0.066666667,
     0.066666667,
     0.00016666667,
     0.00064565844},
    {"equilateral triangle 0.6",
     {{{{0, 0}, {0.6, 0}, {0.3, 0.519615242}}}},
     0.15588457,
     0.3,
     0.17320508,
     0.0023382686,
     0.0023382686,
     0.0023382686,
     0.0023382686,
     0.0028059223},
    {"t beam",
     {{{{0, 0}, {1.2, 0}, {1.2, 0.2}, {0.75, 0.2}, {0.75, 0.8}, {0.45, 0.8}, {0.45, 0.2}, {0, 0.2}}}},
     0.42,
     0.6,
     0.27142857,
     0.022657143,
     0.03015,
     0.03015,
     0.022657143,
     0.0085027407},
    {"cross",
     {{{{0.3, 0},
        {0.5, 0},
        {0.5, 0.3},
        {0.8, 0.3},
        {0.8, 0.5},
        {0.5, 0.5},
        {0.5, 0.8},
        {0.3, 0.8},
        {0.3, 0.5},
        {0, 0.5},
        {0, 0.3},
        {0.3, 0.3}}}},
     0.28,
     0.4,
     0.4,
     0.0089333333,
     0.0089333333,
     0.0089333333,
     0.0089333333,
     0.0041172931},
    {"hexagon side 0.3",
     {{{{0.3, 0.6}, {0.559807621, 0.45}, {0.559807621, 0.15}, {0.3, 0}, {0.0401923789, 0.15}, {0.0401923789, 0.45}}}},
     0.23382686,
     0.3,
     0.3,
     0.0043842536,
     0.0043842536,
     0.0043842536,
     0.0043842536,
     0.0083872191},
    {"box with hole",
     {{{{0, 0}, {0.6, 0}, {0.6, 0.8}, {0, 0.8}}}, {{{0.12, 0.15}, {0.48, 0.15}, {0.48, 0.65}, {0.12, 0.65}}, 0, -1}},
     0.3,
     0.3,
     0.4,
     0.02185,
     0.012456,
     0.02185,
     0.012456,
     0.02590451},
    {"t from two parts",
     {{{{0, 0}, {1.2, 0}, {1.2, 0.2}, {0, 0.2}}}, {{{0.45, 0.2}, {0.75, 0.2}, {0.75, 0.8}, {0.45, 0.8}}}},
     0.42,
     0.6,
     0.27142857,
     0.022657143,
     0.03015,
     0.03015,
     0.022657143,
     0.0085027407},
};

TEST(Xsect, MeetsTheReferenceSections) {
    for (const Reference& expected : references) {
        SCOPED_TRACE(expected.name);
        const xsectResult r = valuesOf(expected.figures);
        // Ratios let one tolerance serve values from about 1e-4 to 2. The torsion constant is
        // allowed 0.3 percent below.
        for (const double ratio : {r.a / expected.A, r.ys / expected.ys, r.zs / expected.zs, r.iy / expected.Iy,
                                   r.iz / expected.Iz, r.i1 / expected.I1, r.i2 / expected.I2})
            EXPECT_NEAR(ratio, 1, 1e-6);
        // An expected zero cannot be a divisor, so the deviation is measured against I1.
        EXPECT_NEAR(r.iyz, 0, 1e-6 * expected.I1) << "all of them are symmetric";
        EXPECT_NEAR(r.it / expected.J, 1, 0.003);
        RecordProperty(expected.name, std::to_string(r.it / expected.J));
    }
}

TEST(Xsect, MovingTurningAndReorderingChangeNothing) {
    for (const Reference& expected : references) {
        SCOPED_TRACE(expected.name);
        // Reversing the order puts the hole before the box it is cut from, and reversing the
        // corners turns each outline round. Neither may matter: the weight alone says whether a
        // figure adds or removes area.
        Figures moved(expected.figures.rbegin(), expected.figures.rend());
        for (Figure& figure : moved) {
            std::ranges::reverse(figure.corners);
            for (Point& corner : figure.corners)
                corner = rotated(corner, 0.6) + Point{12.3, -4.5};
        }
        const xsectResult r = valuesOf(moved);
        // Only values that survive a shift and a turn are compared; iy, iz and the centroid do
        // change. The tolerance is wider because near 12.3 a float has steps of about 1e-6, which
        // already counts against a slab 0.1 thick.
        EXPECT_NEAR(r.i1 / expected.I1, 1, 1e-4);
        EXPECT_NEAR(r.it / expected.J, 1, 0.003);
        EXPECT_NEAR(r.u, valuesOf(expected.figures).u, 1e-4);
    }
}

// The first two arguments are the corner with the least y and z; a weight of -1 makes the box a
// hole.
Figure box(double y, double z, double width, double height, double weight = 1) {
    return {{{y, z}, {y + width, z}, {y + width, z + height}, {y, z + height}}, 0, weight};
}

TEST(Xsect, TorsionMeetsClosedSolutions) {
    // Torsion constant of a square with side 1.
    constexpr double square = 0.1405770;
    Figures tiles;
    // The tiles, 0.1 by 1/6 each, cover the unit square exactly, so the result must be that of one
    // square although every tile has edges of its own.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 10; ++column)
            tiles.push_back(box(column / 10.0, row / 6.0, 0.1, 1 / 6.0));
    // The strip is b·t³/3 less 0.63·t/b for its ends. The wedge integrates t³/3 over its length,
    // giving 5·0.1³/12, less 0.105·t⁴ at the broad end. The four walls follow Bredt's formula
    // 4·A²·t/u with a centre line of side 0.998, which leaves 0.998³·0.002. Squares that touch in
    // one point pass no torque to each other, so theirs simply add up.
    const struct {
        const char* name;
        Figures figures;
        double J;
    } cases[] = {
        {"circle", {{{{3, 4}}, 1}}, pi / 32},
        {"thin tube", {{{{0, 0}}, 1}, {{{0, 0}}, 0.98, -1}}, pi / 32 * (1 - std::pow(0.98, 4))},
        {"very thin strip", {box(0, 0, 20, 0.02)}, 20 * 8e-6 / 3 * (1 - 0.63e-3)},
        {"slender wedge", {{{{0, 0}, {5, 0.05}, {5, -0.05}}}}, 5 * 1e-3 / 12 - 0.105e-4},
        {"thin box of four walls",
         {box(0, 0, 1, 0.002), box(0, 0.998, 1, 0.002), box(0, 0.002, 0.002, 0.996), box(0.998, 0.002, 0.002, 0.996)},
         std::pow(0.998, 3) * 0.002},
        {"two squares that meet at a corner", {box(0, 0, 1, 1), box(1, 1, 1, 1)}, 2 * square},
        {"a hole that is a notch", {box(0, 0, 2, 1), box(1, 0, 1, 1, -1)}, square},
        {"sixty tiles", tiles, square},
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(valuesOf(each.figures).it / each.J, 1, 0.005) << each.name;
        RecordProperty(each.name, std::to_string(valuesOf(each.figures).it / each.J));
    }
    // Edges shared by two tiles do not count towards the perimeter: it is 4, whereas the tiles'
    // own perimeters add up to 32.
    EXPECT_NEAR(valuesOf(tiles).u, 4, 1e-5);
    // Relies on the circle of diameter 1 being the first case.
    EXPECT_NEAR(valuesOf(cases[0].figures).u, pi, 1e-5);
}

// The edges of this disc are only about 0.002 long at a radius of 1. The result still has to meet
// the full circle's π/2 within half a percent.
TEST(Xsect, ManyCornersAreThinnedOut) {
    Figure disc;
    for (int i = 0; i < 3000; ++i)
        disc.corners.push_back(direction(2 * pi * i / 3000));
    EXPECT_NEAR(valuesOf({disc}).it / (pi / 2), 1, 0.005);
}

} // namespace
} // namespace vx::xsect
