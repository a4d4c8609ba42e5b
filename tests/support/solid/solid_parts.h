// Solid parts for tests and benchmarks.
#pragma once

#include "section/solid/solid_section.h"

#include <vector>

namespace vx::test {

// Builds solid parts by naming the fields of the aggregate and leaving the others at their
// defaults. The dimensions are positional and their order belongs to the shape: a rectangle stores
// its height before its width, although this function takes the width first. The helpers for
// single shapes set a position and a material, while `partOfEveryShape` gives shapes and measures
// alone.
inline SolidPart rectanglePart(StoredPoint at, float width, float height,
                               vx::Material material = vx::Material::Concrete) {
    return {.shape = SolidShape::Rectangle, .insertion = at, .material = material, .dimensions = {height, width}};
}

inline SolidPart circlePart(StoredPoint centre, float diameter, vx::Material material) {
    return {.shape = SolidShape::Circle, .insertion = centre, .material = material, .dimensions = {diameter}};
}

// The outer measure goes first, and the material is fixed to tendon steel.
inline SolidPart ringPart(StoredPoint centre, float outer, float inner) {
    return {
        .shape = SolidShape::Ring, .insertion = centre, .material = vx::Material::Tendon, .dimensions = {outer, inner}};
}

/// A sound concrete part of every shape, by type code. No two dimensions of a part are equal.
inline std::vector<SolidPart> partOfEveryShape() {
    using enum SolidShape;
    // The polygon is given by its corners and does not repeat the first one at the end. Tee shapes
    // facing opposite ways share their leading measures, so a difference between their results
    // comes from the shape, or for top and bottom also from the last number. Since the measures
    // within a part differ, two of them swapped by mistake change the part.
    return {
        {.shape = FreePolygon, .points = {{0, 0}, {0.6F, 0}, {0.8F, 0.3F}, {0.4F, 0.7F}, {0.1F, 0.5F}}},
        {.shape = SlabStrip, .dimensions = {0.2F}},
        {.shape = Rectangle, .dimensions = {0.5F, 0.3F}},
        {.shape = TeeTop, .dimensions = {0.8F, 0.3F, 0.2F, 1.2F}},
        {.shape = TeeBottom, .dimensions = {0.8F, 0.3F, 0.2F, 0.9F}},
        {.shape = DoubleTee, .dimensions = {1, 0.2F, 0.15F, 0.8F, 0.25F, 0.5F}},
        {.shape = Circle, .dimensions = {0.4F}},
        {.shape = Ring, .dimensions = {0.1F, 0.06F}},
        {.shape = TeeRight, .dimensions = {0.8F, 0.25F, 0.15F, 0.5F, 0.2F}},
        {.shape = TeeLeft, .dimensions = {0.8F, 0.25F, 0.15F, 0.5F, 0.2F}},
        {.shape = Cross, .dimensions = {1, 0.3F, 0.15F, 0.4F, 0.2F, 0.5F, 0.35F, 0.25F}},
        {.shape = DoubleCross,
         .dimensions = {1.6F, 0.3F, 0.1F, 0.4F, 0.2F, 0.15F, 0.35F, 0.25F, 0.12F, 0.5F, 0.22F, 0.18F, 0.45F, 0.28F}},
        {.shape = RegularPolygon, .dimensions = {5, 0.6F, 1}},
    };
}

} // namespace vx::test
