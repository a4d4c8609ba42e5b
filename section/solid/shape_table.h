// What distinguishes the solid shapes in their input window, their check and the listing. One
// window, one check and one listing routine work from this table.
#pragma once

#include "section/solid/messages.h"
#include "section/solid/solid_section.h"

#include <optional>
#include <vector>

namespace vx {

/// A condition on the dimensions of a part: one dimension, less some others and a constant, must
/// be positive or at least not negative. Dimensions go by their numbers, 1 to 14.
struct DimensionRule {
    enum class Bound { Positive, NotNegative };

    int dimension;
    std::vector<int> less;
    Bound bound;
    SolidMessage message;
    double lessConstant = 0;
};

/// One input field of a part window.
struct ShapeField {
    /// Where PgUp leads from the field.
    enum class PageUp { Check, PageButton };

    int dimension;
    int column;
    int row;
    /// The label, line `dimension` + 1 of the mask, starts this many columns before the field. 0
    /// for the shapes that have captions of their own.
    int labelOffset;
    int labelLength;
    PageUp pageUp;
    /// What a typed value must satisfy. They refer only to this field and to earlier ones.
    std::vector<DimensionRule> rules;
};

/// A rule of the part check with the field (from 0) that is edited when it is broken.
struct CheckStep {
    DimensionRule rule;
    int field;
};

struct ShapeDescription {
    int mask;
    int help;
    /// In input order. None for the free polygon, which has a table of points.
    std::vector<ShapeField> fields;
    /// The dimensions in each of the part's lines in the listing.
    std::vector<std::vector<int>> listed;
    /// The part check. Unless the table says otherwise, it is the rules of the fields in order.
    std::vector<CheckStep> check = {};
};

const ShapeDescription& describe(SolidShape shape);

} // namespace vx
