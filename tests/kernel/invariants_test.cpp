// Random sections of plates: what must hold for all of them, wherever they lie and in whatever order.
#include "tests/kernel/mechanics.h"

#include <random>

namespace vx::test {
namespace {

constexpr double cell = 0.004; // plates lie on a coarse grid, so that edges and corners often meet
constexpr int gridSize = 64;

/// Plates that touch one another without overlapping, and the grid cells that they fill.
class RandomSection {
public:
    // Draws plates and discards those that do not fit until there are enough. The numbers come
    // straight from the generator, whose sequence the standard fixes, so a seed gives the same
    // sections with any library; the standard distributions would not promise that.
    RandomSection(std::mt19937& random, std::size_t nPlates) {
        const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
        while (parts.size() < nPlates) {
            // A thickness of 1 to 3 cells and a width of 4 to 28 keep the plate wider than it is
            // thick, without which the kernel refuses it.
            const int thickness = 1 + below(3);
            const int width = 4 + below(25);
            const bool upright = below(2) == 0;
            const int columns = upright ? thickness : width;
            const int rows = upright ? width : thickness;
            // Leaves the outermost cells empty. With 28 columns y is at most 34, so the last
            // filled column is 61. The search for neighbours one cell further out therefore stays
            // inside the grid, and water can run all round the section.
            const int y = 1 + below(gridSize - columns - 2);
            const int z = 1 + below(gridSize - rows - 2);
            // The plate must not cover filled cells, but the rectangle one cell larger on each
            // side must meet some. That rectangle includes the diagonal neighbours, so touching at
            // a corner is enough. The first plate has nothing to touch.
            if (anyFilled(y, z, columns, rows) || (!parts.empty() && !anyFilled(y - 1, z - 1, columns + 2, rows + 2)))
                continue;
            for (int column = y; column < y + columns; ++column)
                std::fill_n(&filled_[column][z], rows, true);
            // A plate is placed by its centre. Dividing by 2.0 keeps the half cells: 5 columns
            // from 10 on have their centre at 12.5 cells, or 0.05 m.
            parts.push_back(plate(width * cell, thickness * cell, (y + columns / 2.0) * cell, (z + rows / 2.0) * cell,
                                  upright ? 90 : 0));
        }
    }

    /// Whether water poured in at the border reaches every empty cell.
    bool isOpen() const {
        // A flood fill on a copy, in which steel counts as wet from the start. Water moves to the
        // four direct neighbours only, so two plates that meet at a corner hold it back.
        auto wet = filled_;
        for (std::vector<std::pair<int, int>> front{{0, 0}}; !front.empty();) {
            const auto [y, z] = front.back();
            front.pop_back();
            // The bounds must be tested before the cell is read. The exchange marks the cell in
            // the same step, so each cell spreads only once and the loop ends.
            if (y >= 0 && y < gridSize && z >= 0 && z < gridSize && !std::exchange(wet[y][z], true))
                front.insert(front.end(), {{y - 1, z}, {y + 1, z}, {y, z - 1}, {y, z + 1}});
        }
        return std::ranges::all_of(wet, [](const auto& column) { return std::ranges::count(column, false) == 0; });
    }

    std::vector<kernel::Part> parts;

private:
    // Does not check bounds: the rectangle must lie within the grid, which the constructor's
    // choice of y and z ensures.
    bool anyFilled(int y, int z, int columns, int rows) const {
        for (int column = y; column < y + columns; ++column)
            if (std::count(&filled_[column][z], &filled_[column][z] + rows, true) > 0)
                return true;
        return false;
    }

    std::array<std::array<bool, gridSize>, gridSize> filled_{};
};

constexpr int nSections = 400;

TEST(RandomSections, GetAShearFlowExactlyWhenTheyAreOpen) {
    std::mt19937 random(1);
    int nOpen = 0;
    for (int i = 0; i < nSections; ++i) {
        SCOPED_TRACE(i);
        const RandomSection section(random, 3 + i % 10);
        const auto r = computed(section.parts);
        // An even type stands for an open section, an odd one for a section with a closed cell.
        ASSERT_EQ(r.Typ % 2 == 0, section.isOpen());
        if (!section.isOpen())
            continue;
        ++nOpen;
        expectEquilibrium(r);
        // For an open section the centre-line model must keep the full area and, within 1e-9, the
        // centroid.
        EXPECT_THAT(r.Acl, near(r.Ax));
        EXPECT_NEAR(distance({r.sycl, r.szcl}, {r.sy, r.sz}), 0, 1e-9);
    }
    // Guards the test itself: with more than 100 open and more than 20 closed sections among the
    // 400, neither branch goes unexercised.
    EXPECT_GT(nOpen, nSections / 4);
    EXPECT_LT(nOpen, nSections - 20);
}

TEST(RandomSections, KeepTheirValuesWhenMovedTurnedAndReordered) {
    std::mt19937 random(2);
    for (int i = 0; i < nSections; ++i) {
        SCOPED_TRACE(i);
        auto parts = RandomSection(random, 3 + i % 10).parts;
        const auto before = computed(parts);
        std::ranges::shuffle(parts, random);
        // Even runs turn by multiples of 90 degrees, where plates stay parallel to the axes; odd
        // ones take oblique angles, such as 21.9 degrees for run 3.
        const double angle = i % 2 == 0 ? i * 45 : i * 7.3;
        const Point shift{0.01 * i, -3};
        const auto r = computed(moved(parts, angle, shift));

        EXPECT_EQ(r.Typ, before.Typ);
        using V = thinSectionValues;
        // The small absolute term keeps the tolerance above zero for values that vanish, as
        // warping values do for closed sections.
        for (const auto value : {&V::Ax, &V::A1, &V::A2, &V::I1, &V::I2, &V::W1, &V::W2, &V::It, &V::ip, &V::ipcl})
            EXPECT_NEAR(r.*value, before.*value, 1e-6 * before.*value + 1e-18);
        // A turn can exchange the upper and the lower half, so only their sum is comparable.
        EXPECT_THAT(r.principalHalves.stmo + r.principalHalves.stmu,
                    near(before.principalHalves.stmo + before.principalHalves.stmu, 1e-4));
        const double turn = toRadians(angle);
        // A principal axis has no sense of direction, so angles half a turn apart are equal. The
        // sine vanishes for both.
        EXPECT_NEAR(std::sin(r.Alpha - before.Alpha - turn), 0, 1e-6);
        EXPECT_NEAR(distance({r.sy, r.sz}, rotated({before.sy, before.sz}, turn) + shift), 0, 1e-9);
        // The shear centre is measured from the centroid, so the shift does not enter. Rounding to
        // 0.1 mm moves each of the two points by up to 0.071 mm, together 0.141 mm, just within
        // the tolerance.
        EXPECT_NEAR(distance({r.ym, r.zm}, rotated({before.ym, before.zm}, turn)), 0, 0.00015);
        EXPECT_NEAR(r.Iom, before.Iom, 1e-8 * r.I1); // what rounding the shear centre can add
    }
}

} // namespace
} // namespace vx::test
