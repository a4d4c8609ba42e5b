// The table of the solid shapes.
#include "section/solid/shape_table.h"

#include <utility>

namespace vx {
namespace {

using enum SolidMessage;
using Bound = DimensionRule::Bound;
constexpr auto toCheck = ShapeField::PageUp::Check;
constexpr auto toButton = ShapeField::PageUp::PageButton;

// The dimension stands alone here, with nothing subtracted, so the bound applies to its own value.
DimensionRule positive(int dimension) {
    return {dimension, {}, Bound::Positive, NotPositive};
}

DimensionRule notNegative(int dimension) {
    return {dimension, {}, Bound::NotNegative, NotPositive};
}

/// The dimension must be larger than the others together.
DimensionRule exceeds(int dimension, std::vector<int> others, SolidMessage message) {
    // The comparison is strict: with D1 = 1 and the others 0.25 and 0.75 the remainder is 0, and
    // the rule is broken. `armFits` differs in accepting that 0.
    return {dimension, std::move(others), Bound::Positive, message};
}

/// An arm may be flush with the far end of the web (D1), but must not pass it.
DimensionRule armFits(int distance, int thickness) {
    // The remainder is D1 - distance - thickness. With D1 = 5, a distance of 2 and a thickness of
    // 3 leave 0, which passes; a thickness of 3.5 leaves -0.5 and gives `ArmOutsideWeb`.
    return {1, {distance, thickness}, Bound::NotNegative, ArmOutsideWeb};
}

// clang-format off
// NOLINTNEXTLINE(readability-function-size): a table, one entry a shape, that reads best as one piece
std::vector<ShapeDescription> describeShapes() {
    // The rules named here are used twice, in a field's rules and in the explicit check lists of
    // the T and double T shapes, so both places keep the same condition and message. Each is
    // attached to whichever of its dimensions is entered last, because a field may refer only to
    // itself and earlier fields. D1 follows D3 when the flange is at the top, so D1 carries
    // `webShows` there; with the flange at the bottom, D3 comes later and carries it.
    const DimensionRule webShows = exceeds(1, {3}, FlangesTooThick);
    const DimensionRule webShowsBetween = exceeds(1, {3, 5}, FlangesTooThick);
    const DimensionRule flangeShows = exceeds(4, {2}, FlangeTooNarrow);
    const DimensionRule lowerFlangeShows = exceeds(6, {2}, FlangeTooNarrow);
    // The trailing 2 is `lessConstant`: three corners leave 3 - 2 = 1 and pass, two leave 0 and
    // give `TooFewCorners`.
    const DimensionRule threeCorners{1, {}, Bound::Positive, TooFewCorners, 2};
    // The entries must stand in the order of the `SolidShape` values, since `describe` uses the
    // value as index. An entry holds mask, help, fields, listed lines and, for some shapes, its
    // own check. A field such as {2, 21, 18, 2, 2, toButton, ...} puts D2 at column 21, row 18,
    // with a label two characters long that starts at column 19. The numbers in an explicit check
    // are positions in the field list, not dimension numbers: in the first T, {positive(1), 2}
    // leads to the third field, which edits D1. Reordering fields therefore means renumbering that
    // check.
    return {
        // free polygon
        {24, -9, {}, {}},
        // slab strip
        {26, -10, {{1, 22, 11, 0, 0, toCheck, {positive(1)}}}, {{1}}},
        // rectangle
        {27, -11,
         {{1, 30, 12, 2, 2, toCheck,  {positive(1)}},
          {2, 21, 18, 2, 2, toButton, {positive(2)}}},
         {{2, 1}}},
        // T, flange at the top
        {28, -12,
         {{4, 25,  7, 4, 3, toCheck,  {positive(4)}},
          {3, 14, 12, 4, 3, toButton, {positive(3)}},
          {1, 28, 13, 2, 2, toCheck,  {positive(1), webShows}},
          {2, 26, 18, 2, 2, toButton, {positive(2), flangeShows}}},
         {{2, 1, 4, 3}},
         {{positive(1), 2}, {positive(2), 3}, {positive(3), 1}, {positive(4), 0},
          {webShows, 2}, {flangeShows, 3}}},
        // T, flange at the bottom
        {29, -15,
         {{2, 26,  7, 2, 2, toCheck,  {positive(2)}},
          {1, 13, 12, 2, 2, toButton, {positive(1)}},
          {3, 29, 13, 4, 3, toCheck,  {positive(3), webShows}},
          {4, 26, 18, 4, 3, toButton, {positive(4), flangeShows}}},
         {{2, 1, 4, 3}},
         {{positive(1), 1}, {positive(2), 0}, {positive(3), 2}, {positive(4), 3},
          {webShows, 2}, {flangeShows, 3}}},
        // double T
        {30, -16,
         {{4, 25,  7, 4, 3, toCheck,  {positive(4)}},
          {3, 16,  9, 4, 3, toButton, {positive(3)}},
          {2, 13, 13, 2, 2, toButton, {positive(2), flangeShows}},
          {1, 29, 13, 2, 2, toCheck,  {positive(1), webShows}},
          {5, 16, 17, 4, 3, toCheck,  {positive(5), webShowsBetween}},
          {6, 25, 19, 4, 3, toButton, {positive(6), lowerFlangeShows}}},
         {{2, 1, 4, 3, 6, 5}},
         {{positive(4), 0}, {positive(3), 1}, {positive(2), 2}, {flangeShows, 2}, {positive(1), 3},
          {positive(5), 4}, {webShowsBetween, 4}, {positive(6), 5}, {lowerFlangeShows, 5}}},
        // circle
        {31, -17, {{1, 19, 17, 0, 0, toCheck, {positive(1)}}}, {{1}}},
        // ring
        {32, -18,
         {{2, 23, 16, 3, 3, toCheck, {positive(2)}},
          {1, 23, 18, 3, 3, toCheck, {positive(1), exceeds(1, {2}, BoreTooWide)}}},
         {{2, 1}}},
        // T, flange on the right
        {33, -20,
         {{5, 13, 10, 3, 2, toCheck,  {positive(5)}},
          {1, 30, 12, 2, 2, toButton, {positive(1), exceeds(1, {5}, ArmTooThick)}},
          {3, 13, 14, 3, 2, toCheck,  {notNegative(3), armFits(3, 5)}},
          {4, 15, 18, 3, 3, toButton, {positive(4)}},
          {2, 26, 18, 2, 2, toButton, {positive(2)}}},
         {{2, 1, 4, 5, 3}}},
        // T, flange on the left
        {34, -23,
         {{5, 30, 10, 3, 2, toCheck,  {positive(5)}},
          {1, 12, 12, 2, 2, toButton, {positive(1), exceeds(1, {5}, ArmTooThick)}},
          {3, 30, 14, 3, 2, toCheck,  {notNegative(3), armFits(3, 5)}},
          {2, 17, 18, 2, 2, toButton, {positive(2)}},
          {4, 30, 18, 3, 3, toButton, {positive(4)}}},
         {{2, 1, 4, 5, 3}}},
        // cross
        {35, -24,
         {{8, 13,  8, 3, 2, toCheck,  {positive(8)}},
          {5, 31,  8, 3, 2, toButton, {positive(5)}},
          {1, 21, 10, 2, 2, toButton, {positive(1), exceeds(1, {8}, ArmTooThick), exceeds(1, {5}, ArmTooThick)}},
          {6, 13, 14, 3, 2, toButton, {notNegative(6), armFits(6, 8)}},
          {3, 31, 14, 3, 2, toButton, {notNegative(3), armFits(3, 5)}},
          {7, 15, 17, 3, 3, toButton, {positive(7)}},
          {4, 31, 17, 3, 3, toButton, {positive(4)}},
          {2, 26, 19, 2, 2, toButton, {positive(2)}}},
         {{2, 1, 7, 8, 6}, {4, 5, 3}}},
        // double cross
        {36, -25,
         {{ 7, 14,  7, 4, 3, toCheck,  {positive(7)}},
          { 4, 31,  7, 4, 3, toButton, {positive(4)}},
          { 6, 14,  9, 4, 3, toButton, {notNegative(6)}},
          { 3, 31,  9, 4, 3, toButton, {notNegative(3)}},
          { 1, 21, 11, 2, 2, toButton, {positive(1), exceeds(1, {6}, DistanceTooLarge), exceeds(1, {3}, DistanceTooLarge)}},
          { 8, 14, 13, 4, 3, toButton, {positive(8), exceeds(1, {6, 8}, ArmOutsideWeb)}},
          { 5, 31, 13, 4, 3, toButton, {positive(5), exceeds(1, {3, 5}, ArmOutsideWeb)}},
          {14, 14, 14, 4, 3, toButton, {positive(14), exceeds(1, {6, 8, 14}, ArmsTooThick)}},
          {11, 31, 14, 4, 3, toButton, {positive(11), exceeds(1, {3, 5, 11}, ArmsTooThick)}},
          {12, 14, 17, 4, 3, toButton, {notNegative(12), exceeds(1, {6, 8, 12, 14}, ArmsTouch)}},
          { 9, 31, 17, 4, 3, toButton, {notNegative(9), exceeds(1, {3, 5, 9, 11}, ArmsTouch)}},
          {13, 14, 19, 4, 3, toButton, {positive(13)}},
          {10, 31, 19, 4, 3, toButton, {positive(10)}},
          { 2, 26, 20, 2, 2, toButton, {positive(2)}}},
         {{2, 1, 7, 8, 6}, {13, 14, 12}, {4, 5, 3}, {10, 11, 9}}},
        // regular polygon
        {37, -29,
         {{1, 15,  7, 0, 0, toCheck,  {threeCorners}},
          {2, 20, 18, 0, 0, toButton, {positive(2)}}},
         {{2}}},
    };
}
// clang-format on

std::vector<ShapeDescription> withChecks(std::vector<ShapeDescription> shapes) {
    for (ShapeDescription& shape : shapes) {
        // A check written in the table is kept as it is, in its own order. The loop below fills in
        // only the shapes without one; the free polygon has no fields, so its check stays empty.
        if (!shape.check.empty())
            continue;
        // Counts fields, not rules, so all rules of one field lead back to that field. The ring
        // yields three steps: positive D2 with field 0, then positive D1 and `BoreTooWide`, both
        // with field 1.
        int number = 0;
        for (const ShapeField& field : shape.fields) {
            for (const DimensionRule& rule : field.rules)
                shape.check.push_back({rule, number});
            ++number;
        }
    }
    return shapes;
}

} // namespace

const ShapeDescription& describe(SolidShape shape) {
    // The table is built on the first call and then kept until the program ends, so callers may
    // hold on to the returned reference. A shape value beyond the table makes `at` throw instead
    // of reading past the end.
    static const std::vector<ShapeDescription> shapes = withChecks(describeShapes());
    return shapes.at(static_cast<std::size_t>(shape));
}

} // namespace vx
