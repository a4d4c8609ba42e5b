// The defaults of the input options, and the words that follow from a class or a unit.
#include "programs/input/record/input_options.h"

#include <utility>

namespace vx {
namespace {

/// Strength class and modulus of elasticity after DIN 1045.
constexpr std::array<std::pair<int, float>, 6> concreteModuli{
    {{10, 22000}, {15, 26000}, {25, 30000}, {35, 34000}, {45, 37000}, {55, 39000}}};

using FormatRow = std::array<DisplayFormat, 3>;
// One row per length mode, starting with mode 1; the columns become FMT(1) to FMT(3).
constexpr std::array<FormatRow, 3> lengthFormatsByMode{
    {{"f4.0", "f8.1", "f7.1"}, {"f5.1", "f8.2", "f7.2"}, {"f5.3", "f8.4", "f7.4"}}};
constexpr std::array<FormatRow, 3> forceFormatsByMode{
    {{"f9.0", "f8.0", "f7.0"}, {"f9.2", "f8.2", "f8.3"}, {"f9.5", "f8.5", "f8.6"}}};
// A stored 12.5 kN is shown as 12500 N, 12.5 kN or 0.0125 MN.
constexpr std::array<float, 3> forceFactors{1000, 1, 0.001F};

} // namespace

void InputOptions::setSolid(bool solid) {
    set(Option::Solid, solid);
    set(Option::ThinWalled, !solid);
}

void InputOptions::setConcreteClass(int strength) {
    (*this)[Option::ConcreteClass] = strength;
    // A class that is not listed keeps the previous modulus.
    for (const auto& [known, modulus] : concreteModuli)
        if (known == strength)
            (*this)[RealWord::ConcreteModulus] = modulus;
}

void InputOptions::setLengthUnit(LengthUnit unit) {
    (*this)[Option::LengthMode] = static_cast<std::int32_t>(unit);
    (*this)[RealWord::LengthFactor] = static_cast<float>(lengthFactor(unit));
    lengthFormats = lengthFormatsByMode.at(static_cast<std::size_t>(unit) - 1);
}

void InputOptions::setForceUnit(ForceUnit unit) {
    // Modes start at 1 and rows at 0. Mode 0 would wrap round to a huge index, for which at()
    // throws std::out_of_range.
    const std::size_t row = static_cast<std::size_t>(unit) - 1;
    (*this)[Option::ForceMode] = static_cast<std::int32_t>(unit);
    (*this)[RealWord::ForceFactor] = forceFactors.at(row);
    forceFormats = forceFormatsByMode.at(row);
}

void Qs_ini(InputOptions& options) {
    // Clears every word, real and format, and keeps a copy for the few values that are put back
    // below.
    const InputOptions previous = std::exchange(options, {});
    options.setSolid(false);
    options.setConcreteClass(35);
    options.setLengthUnit(LengthUnit::Centimetre);
    options.setForceUnit(ForceUnit::Kilonewton);
    // Not defaults: mask 1 sets the formats, and the two words are only carried.
    options.lengthFormats = previous.lengthFormats;
    // This has to follow the unit setters, which have just filled the formats.
    options.forceFormats = previous.forceFormats;
    // The words are numbered from 1, so 9 and 10 lie at indices 8 and 9.
    for (const std::size_t word : {9U, 10U})
        options.words.at(word - 1) = previous.words.at(word - 1);
    // Choice words get their first choice and switches are turned on. Words not set in this
    // function stay 0, which leaves the stresses off.
    for (const Option word :
         {Option::ValueListChoice, Option::StressListExtent, Option::ThinValueList, Option::NormalStressList,
          Option::ShearStressList, Option::PictureChoice, Option::InputPicture, Option::IdealValueList})
        options[word] = 1;

    options[RealWord::TendonModulus] = 205000;
    options[RealWord::ReinforcementModulus] = 210000;
    // Limits are in kN/m², so mask 1 shows these two as 23.000 and 2.675.
    options[RealWord::ConcreteCompression] = 23000;
    options[RealWord::ConcreteTension] = 2675;
    for (const RealWord limit :
         {RealWord::TendonCompression, RealWord::ReinforcementCompression, RealWord::SteelCompression,
          RealWord::TendonTension, RealWord::ReinforcementTension, RealWord::SteelTension})
        options[limit] = 210000;
    options[RealWord::ReferenceLength] = 0.01F;
}

InputOptions defaultOptions() {
    InputOptions options;
    Qs_ini(options);
    // Qs_ini has put back the blank formats of the fresh object, so the setters run again with the
    // modes it chose.
    options.setLengthUnit(options.lengthUnit());
    options.setForceUnit(options.forceUnit());
    return options;
}

} // namespace vx
