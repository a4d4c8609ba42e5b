// The sample library.
#include "tests/support/profiles/sample_profiles.h"

namespace vx::test {
namespace {

/// `dimensions` are V11 to V19 in mm and the two slopes; the area is in cm².
Profile profile(const char* name, float area, std::array<float, 11> dimensions) {
    Profile made{name, {.area = area * 1e-4F}};
    // Number i goes to value 11 + i. The first nine are lengths and go from mm to m; the slopes at
    // i = 9 and 10 stay as given. For I80 the height 80 (i = 3) becomes V14 = 0.08. A shorter list
    // leaves the rest zero.
    for (int i = 0; i < 11; ++i)
        made.values.at(11 + i) = i < 9 ? dimensions[i] / 1000 : dimensions[i];
    return made;
}

ProfileFamily family(const char* name, ShapeKind kind, std::int16_t angleChoice, std::vector<Profile> profiles) {
    return {{name, {.kind = kind, .angleChoice = angleChoice}}, std::move(profiles)};
}

} // namespace

ProfileLibrary sampleLibrary() {
    using enum ShapeKind;
    // `profile` sets the area and V11 to V21, so the moments of the angle are added by hand: 116
    // cm⁴ is 116e-8 m⁴.
    Profile angle = profile("L100x50x8", 11.4F, {11.3F, 36, 50, 100, 8, 8, 8, 4});
    angle.values.momentY = 116e-8F;
    angle.values.momentZ = 19.7e-8F;
    angle.values.productMoment = 26.7e-8F;
    // The order of the first seven families matters, because `sampleProfile` uses the number of a
    // shape kind as family number. A new family belongs behind them.
    return {
        {family("I", I, 1,
                {profile("I80", 7.58F, {21, 40, 42, 80, 3.9F, 5.9F, 3.9F, 2.3F, 0, 14}),
                 profile("I100", 10.6F, {25, 50, 50, 100, 4.5F, 6.8F, 4.5F, 2.7F, 0, 14})}),
         family("U", Channel, 2, {profile("U100", 13.5F, {15.5F, 50, 50, 100, 6, 8.5F, 8.5F, 4.5F, 25, 8})}),
         family("L", Angle, 3, {angle}),
         family("CHS", RoundTube, 0, {profile("CHS219.1x6.3", 42.1F, {109.55F, 109.55F, 219.1F, 219.1F, 6.3F, 6.3F})}),
         family("RHS", RectangularTube, 1, {profile("RHS100x60x5", 14.7F, {30, 50, 60, 100, 5, 5, 5, 7.5F})}),
         family("T", T, 2, {profile("T80", 13.6F, {40, 22.2F, 80, 80, 9, 9, 9, 4.5F, 2, 2, 2})}),
         family("Z", Z, 1, {profile("Z100", 14.5F, {51.75F, 50, 55, 100, 6.5F, 8, 8, 4})}),
         family("eigene", Channel, 2, {})},
        0,
        7};
}

ProfileValues completeValues(float value) {
    ProfileValues values;
    // Values are numbered from 1, so the loop includes `count`.
    for (int number = 1; number <= ProfileValues::count; ++number)
        values.at(number) = value;
    return values;
}

ThinElement sampleProfile(ShapeKind kind, float y, float z, float angle) {
    const ProfileDirectory directory(sampleLibrary());
    const int number = static_cast<int>(kind);
    ThinElement element;
    element.take(*directory.choose(number, directory.family(number)->profiles.size() - 1));
    element.posY = y;
    element.posZ = z;
    element.angle = angle;
    return element;
}

ThinElement samplePlate(float width, float thickness, char along, float y, float z) {
    ThinElement plate;
    plate.plateWidth = width;
    plate.plateThickness = thickness;
    plate.posY = y;
    plate.posZ = z;
    // Any letter other than 'Y' turns the plate by 90 degrees.
    plate.angle = along == 'Y' ? 0 : 90;
    return plate;
}

ThinElement drilled(ThinElement element, std::vector<ThinHole> holes) {
    element.holes = std::move(holes);
    return element;
}

} // namespace vx::test
