// One rolled profile of the steel profile library, and what its family says about it.
#pragma once

#include "base/bytes.h"
#include "base/text.h"
#include "compute/shapes/profile_contour.h"

#include <array>
#include <cstdint>

namespace vx {

using compute::isRolled;
using compute::ShapeKind;

/// The ten words W1 to W10 of a family header.
struct FamilyWords {
    std::int16_t firstSwitch = 0;      ///< W1: 0 or 1
    std::int16_t secondSwitch = 0;     ///< W2: 0 or 1
    ShapeKind kind = ShapeKind::Plate; ///< W3
    std::int16_t angleChoice = 0;      ///< W4: a row may turn by 0: nothing, 1: 90°, 2: 90° steps, else 45° steps
    std::int16_t sign = 1;             ///< W5: -1 or +1, the sign of a section element's kind
    std::array<std::int16_t, 5> spare = {}; ///< W6 to W10

    bool operator==(const FamilyWords&) const = default;
};

/// The values V1 to V28 of a profile in powers of metres; y runs along the flanges, z along the web.
struct ProfileValues {
    static constexpr int count = 28;
    /// Below this magnitude a value counts as not given.
    static constexpr float notGiven = 1e-35F;

    float area = 0;                  ///< V1
    float shearAreaY = 0;            ///< V2
    float shearAreaZ = 0;            ///< V3
    float torsionConstant = 0;       ///< V4: It
    float momentY = 0;               ///< V5: Iy
    float momentZ = 0;               ///< V6: Iz
    float torsionModulus = 0;        ///< V7: Wt
    float modulusY = 0;              ///< V8: Wy
    float modulusZ = 0;              ///< V9: Wz
    float productMoment = 0;         ///< V10: Iyz
    float ys = 0;                    ///< V11: centroid from the left edge
    float zs = 0;                    ///< V12: centroid from the lower edge; T: from the flange's outer face
    float b = 0;                     ///< V13: width; Z: width of one flange; round tube: diameter
    float h = 0;                     ///< V14: height
    float s = 0;                     ///< V15: thickness of the web, or of the walls along z
    float t = 0;                     ///< V16: thickness of the flanges, or of the walls along y
    float r1 = 0;                    ///< V17: root radius; rectangular tube: inner corner radius
    float r2 = 0;                    ///< V18: toe radius; rectangular tube: outer corner radius
    float r3 = 0;                    ///< V19: T: toe radius of the web; channel: b1, from the tip to where t holds
    float flangeSlope = 0;           ///< V20: in per cent
    float webSlope = 0;              ///< V21: in per cent
    float warpingConstant = 0;       ///< V22: Iw
    float shearCentreY = 0;          ///< V23: from the centroid
    float shearCentreZ = 0;          ///< V24: from the centroid
    std::array<float, 4> spare = {}; ///< V25 to V28

    /// The value with this number, 1 to 28.
    float& at(int number);
    float at(int number) const;

    bool operator==(const ProfileValues&) const = default;
};

using FamilyName = FixedText<10>;
using ProfileName = FixedText<16>;

/// A profile as its family lists it.
struct Profile {
    ProfileName name;
    ProfileValues values;

    bool operator==(const Profile&) const = default;
};

/// The name and words that open a family.
struct FamilyHeader {
    FamilyName name;
    FamilyWords words;

    bool operator==(const FamilyHeader&) const = default;
};

/// A profile taken out of the library. A section keeps this copy, so later changes to the library
/// leave it alone.
struct ChosenProfile {
    /// Size in the input record and in `pr_tmp.tmp`.
    static constexpr std::size_t byteCount = 158;

    FamilyHeader family;
    ProfileName name;
    ProfileValues values;

    ShapeKind kind() const { return family.words.kind; }
    bool operator==(const ChosenProfile&) const = default;
};

/// The copy of a library profile that a section uses. A Z profile gets its `ys` from its dimensions.
ChosenProfile Pr_tmp_fromLibrary(const FamilyHeader& family, const Profile& profile);

/// The stored forms. Reading throws `DataError` when bytes are missing or a value is not a number.
FamilyHeader readFamilyHeader(ByteReader& in);
Profile readProfile(ByteReader& in);
ChosenProfile readChosenProfile(ByteReader& in);
void writeFamilyHeader(ByteWriter& out, const FamilyHeader& header);
void writeProfile(ByteWriter& out, const Profile& profile);
void writeChosenProfile(ByteWriter& out, const ChosenProfile& profile);

} // namespace vx
