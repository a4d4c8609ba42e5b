// A solid cross-section in memory: up to 60 parts, each of one shape and one material. Lengths are
// metres in single precision, as the input record stores them; y grows to the right, z downward.
#pragma once

#include "base/geometry.h"
#include "base/text.h"
#include "compute/shapes/shapes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vx {

using compute::SolidShape;

/// The input record has room for this many parts, and for this many points of a free polygon.
constexpr int maxSolidParts = 60;
constexpr int maxPolygonPoints = 30;

/// What a part is made of. The numbers are the material classes of the computation.
enum class Material { Concrete = 1, Tendon = 2, Reinforcement = 3, Hole = 4 };

/// The four characters that stand for a material in masks, lists and the input record.
std::string_view materialCode(Material material);

/// The material with this code ("BET ", "SPAN", "BEW ", "LOCH"), if there is one.
std::optional<Material> materialOf(std::string_view code);

/// A point in the precision in which it is stored.
struct StoredPoint {
    float y = 0;
    float z = 0;

    Point point() const { return {y, z}; }
    bool operator==(const StoredPoint&) const = default;
};

/// One part of a solid section. A default part is a cleared one.
struct SolidPart {
    SolidShape shape = SolidShape::FreePolygon;
    /// The centre of a circle, ring or regular polygon, the origin of a free polygon's points, and
    /// the upper left corner of the bounding box of every other shape.
    StoredPoint insertion{};
    Material material = Material::Concrete;
    /// A code that names no material, as the record holds it. The part counts as concrete, as the computation takes
    /// such a code, but the code is written back as it was, and lists name no material for it.
    std::optional<FixedText<4>> unknownMaterial{};
    /// The free polygon's points, at most `maxPolygonPoints`. The record pads them with zeros.
    std::vector<StoredPoint> points{};
    /// The record's spare word: kept, never used.
    std::int32_t spare = 0;
    /// D1 to D14, D1 at index 0.
    std::array<float, compute::shapeDimensionCount> dimensions{};

    /// The four characters of the material, or of the unknown code.
    std::string_view materialText() const { return unknownMaterial ? unknownMaterial->view() : materialCode(material); }
    /// Chooses a material, in place of an unknown code too.
    void setMaterial(Material chosen) {
        material = chosen;
        unknownMaterial.reset();
    }

    /// The dimension with this number, 1 to 14.
    float& dimension(int number) { return dimensions.at(static_cast<std::size_t>(number - 1)); }
    float dimension(int number) const { return dimensions.at(static_cast<std::size_t>(number - 1)); }

    /// The number of corners of a regular polygon: D1 rounded, and kept within what its two-digit
    /// field can hold.
    int cornerCount() const;

    /// Which way up a regular polygon stands (D3).
    compute::PolygonTop polygonTop() const;

    bool operator==(const SolidPart&) const = default;
};

/// The solid section block `quer_dic`. A default section is a cleared one.
struct SolidSection {
    /// The record's first word: kept, never used.
    std::int32_t header = 0;
    FixedText<16> name{};
    /// At most `maxSolidParts`. Masks and lists number them from 1.
    std::vector<SolidPart> parts{};

    bool operator==(const SolidSection&) const = default;
};

} // namespace vx
