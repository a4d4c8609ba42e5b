// A small profile library with catalogue values, and elements made from it.
#pragma once

#include "section/thinwall/thin_section.h"

namespace vx::test {

/// Families 1 to 7 have the shape kind of their number: I80 and I100; U100; L100x50x8; CHS219.1x6.3; RHS100x60x5; T80;
/// Z100. Family 8 is an empty family of channels.
ProfileLibrary sampleLibrary();

/// Values that satisfy every shape kind: V1 to V28 are all `value`.
ProfileValues completeValues(float value = 0.01F);

/// The last profile of the sample family of that kind, at a place in metres and turned by degrees.
ThinElement sampleProfile(ShapeKind kind, float y = 0, float z = 0, float angle = 0);

/// A plate whose width runs along 'Y' or 'Z'.
ThinElement samplePlate(float width, float thickness, char along, float y = 0, float z = 0);

/// The element with these holes.
ThinElement drilled(ThinElement element, std::vector<ThinHole> holes);

} // namespace vx::test
