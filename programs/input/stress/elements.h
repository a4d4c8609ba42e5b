// The elements on which stress points and cut lines lie: the parts, plates or rows of the section that counts, or its
// one rolled profile. They are numbered from 1.
#pragma once

#include "programs/input/record/section_input.h"
#include "section/geometry/outline.h"

#include <optional>

namespace vx {

/// The box around the section.
Box sectionExtents(const SectionInput& input);

/// The outline of an element, of a ring the outer circle. Empty when there is no such element.
Outline elementOutline(const SectionInput& input, int element);

/// Whether `point` lies inside the element or on its outline.
bool liesOnElement(const SectionInput& input, int element, Point point);

/// The element that is drawn at `point`, or else the nearest within `reach`. Steel goes before the concrete around it.
/// A hole is never found: it has no stresses.
std::optional<int> elementAt(const SectionInput& input, Point point, double reach);

} // namespace vx
