// The numbering and the stored forms of a profile's values.
#include "section/profiles/profile.h"

#include "base/code_page.h"
#include "base/error.h"

#include <cmath>

namespace vx {
namespace {

using V = ProfileValues;

/// V1 to V24, in their stored order.
constexpr std::array namedValues{
    &V::area,
    &V::shearAreaY,
    &V::shearAreaZ,
    &V::torsionConstant,
    &V::momentY,
    &V::momentZ,
    &V::torsionModulus,
    &V::modulusY,
    &V::modulusZ,
    &V::productMoment,
    &V::ys,
    &V::zs,
    &V::b,
    &V::h,
    &V::s,
    &V::t,
    &V::r1,
    &V::r2,
    &V::r3,
    &V::flangeSlope,
    &V::webSlope,
    &V::warpingConstant,
    &V::shearCentreY,
    &V::shearCentreZ,
};

// Being a template, it serves both overloads of `at` and hands back a const reference for const
// values. Number 24 gives index 23, the last named member; 25 gives `spare[0]` and 28 gives
// `spare[3]`. Number 29 makes `spare.at` throw `std::out_of_range`, and so does 0, because its
// index wraps to a huge unsigned value.
auto& numbered(auto& values, int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    return index < namedValues.size() ? values.*namedValues[index] : values.spare.at(index - namedValues.size());
}

} // namespace

float& ProfileValues::at(int number) {
    return numbered(*this, number);
}

float ProfileValues::at(int number) const {
    return numbered(*this, number);
}

ChosenProfile Pr_tmp_fromLibrary(const FamilyHeader& family, const Profile& profile) {
    ChosenProfile chosen{family, profile.name, profile.values};
    // Two flanges of width b that share the web thickness s span 2b - s, and half of that is b -
    // s/2: with b = 0.08 and s = 0.01, `ys` becomes 0.075.
    if (chosen.kind() == ShapeKind::Z)
        chosen.values.ys = chosen.values.b - chosen.values.s / 2;
    return chosen;
}

FamilyHeader readFamilyHeader(ByteReader& in) {
    // Braces evaluate their elements from left to right, which keeps the reads in stored order.
    // Function arguments in parentheses would not guarantee that.
    FamilyHeader header{in.text<FamilyName::width>(), {in.i16(), in.i16(), ShapeKind{in.i16()}, in.i16(), in.i16()}};
    for (std::int16_t& word : header.words.spare)
        word = in.i16();
    return header;
}

Profile readProfile(ByteReader& in) {
    Profile profile{in.text<ProfileName::width>(), {}};
    // The value is stored first and then tested, so NaN and infinity both end the reading. The
    // message counts as V1 to V28 do.
    for (int number = 1; number <= ProfileValues::count; ++number)
        if (!std::isfinite(profile.values.at(number) = in.f32()))
            throw DataError("Wert " + std::to_string(number) + " des Profils \"" + fromDos(profile.name.trimmed()) +
                            "\" ist keine Zahl");
    return profile;
}

ChosenProfile readChosenProfile(ByteReader& in) {
    // The values stay as stored: `ys` of a Z profile is not worked out again here.
    const FamilyHeader family = readFamilyHeader(in);
    const Profile profile = readProfile(in);
    return {family, profile.name, profile.values};
}

// The order must match `readFamilyHeader` word for word, or stored records can no longer be read
// back.
void writeFamilyHeader(ByteWriter& out, const FamilyHeader& header) {
    const FamilyWords& words = header.words;
    out.raw(header.name).i16(words.firstSwitch).i16(words.secondSwitch).i16(static_cast<std::int16_t>(words.kind));
    out.i16(words.angleChoice).i16(words.sign);
    for (const std::int16_t word : words.spare)
        out.i16(word);
}

void writeProfile(ByteWriter& out, const Profile& profile) {
    out.raw(profile.name);
    for (int number = 1; number <= ProfileValues::count; ++number)
        out.f32(profile.values.at(number));
}

void writeChosenProfile(ByteWriter& out, const ChosenProfile& profile) {
    writeFamilyHeader(out, profile.family);
    writeProfile(out, {profile.name, profile.values});
}

} // namespace vx
