// The numbered words of a section's input (`quer_ein`): kind, units, materials and output switches. They are kept as
// the record stores them, so that words without a meaning here survive reading and writing.
#pragma once

#include "base/text.h"
#include "section/geometry/length_unit.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vx {

/// The option words OPT(k). A word without remark is a switch: 1 on, 0 off.
enum class Option {
    ConcreteClass = 1, ///< 35 for B 35
    ThinWalled = 2,
    Solid = 3,
    Stresses = 4,   ///< load cases, stress points and cut lines are entered, listed and computed
    LengthMode = 5, ///< a `LengthUnit`
    ForceMode = 6,  ///< a `ForceUnit`
    NameEntered = 8,
    ValueListChoice = 18,  ///< thin-walled 1 with, 2 without; solid 1 ideal section, 2 all, 3 none, 4 one by one
    StressListExtent = 19, ///< 1 the row with the largest stress, 2 every row
    ThinValueList = 20,
    CutLineTables = 21, ///< the extra tables, when there are stresses and cut lines
    NormalStressList = 22,
    ShearStressList = 23,
    PictureChoice = 24, ///< 1 with, 2 without the input picture, 3 as its own switch says
    InputPicture = 25,
    NormalStressPictures = 27,
    ShearStressPictures = 28,
    Explanations = 29,
    ExtraTables = 30, ///< static moments and plate tables, with or without cut lines
    SectionPictures = 31,
    ConcreteValueList = 35,
    SteelValueList = 36,
    IdealValueList = 37,
};

/// The real words R(k). Moduli are MN/m², stress limits kN/m².
enum class RealWord {
    ConcreteModulus = 1,
    TendonModulus = 2,
    ReinforcementModulus = 3,
    LengthFactor = 4, ///< shown length per stored metre
    ForceFactor = 5,  ///< shown force per stored kN
    ConcreteCompression = 6,
    TendonCompression = 7,
    ReinforcementCompression = 8,
    SteelCompression = 9, ///< of a thin-walled section
    ReferenceLength = 10, ///< a tenth of the section's larger extent: the computation's point spacing
    ConcreteTension = 11,
    TendonTension = 12,
    ReinforcementTension = 13,
    SteelTension = 14,
};

/// Masks and lists show stress limits in MN/m².
constexpr float storedStressPerShown = 1000;

/// The numbers are stored; masks keep one line per mode in this order.
enum class ForceUnit : std::int32_t { Newton = 1, Kilonewton = 2, Meganewton = 3 };

/// A fixed-point item such as "f8.2".
using DisplayFormat = FixedText<4>;

struct InputOptions {
    std::array<std::int32_t, 100> words{}; ///< words 15 to 17 stay 0: the record takes them from `StressInput`
    std::array<float, 50> reals{};
    std::array<DisplayFormat, 3> lengthFormats{}; ///< FMT(1) to FMT(3): 4 or 5, 8 and 7 columns
    std::array<DisplayFormat, 3> forceFormats{};  ///< FMT(4) to FMT(6): 9, 8 and 7 or 8 columns

    std::int32_t& operator[](Option word) { return words.at(static_cast<std::size_t>(word) - 1); }
    std::int32_t operator[](Option word) const { return words.at(static_cast<std::size_t>(word) - 1); }
    float& operator[](RealWord word) { return reals.at(static_cast<std::size_t>(word) - 1); }
    float operator[](RealWord word) const { return reals.at(static_cast<std::size_t>(word) - 1); }

    bool isOn(Option word) const { return (*this)[word] == 1; }
    void set(Option word, bool on) { (*this)[word] = on ? 1 : 0; }

    bool isSolid() const { return isOn(Option::Solid); }
    bool withStresses() const { return isOn(Option::Stresses); }
    LengthUnit lengthUnit() const { return LengthUnit{(*this)[Option::LengthMode]}; }
    ForceUnit forceUnit() const { return ForceUnit{(*this)[Option::ForceMode]}; }

    /// Sets both kind words.
    void setSolid(bool solid);
    /// Also sets the concrete's modulus, if the class is one of B 10 to B 55.
    void setConcreteClass(int strength);
    /// Each sets the mode with its factor and formats.
    void setLengthUnit(LengthUnit unit);
    void setForceUnit(ForceUnit unit);

    bool operator==(const InputOptions&) const = default;
};

/// Gives `options` the defaults of a new section: thin-walled, centimetres and kN, B 35, value list and picture, no
/// stresses. The six display formats and the words 9 and 10 keep what they hold: mask 1 sets the formats when it is
/// left forward, and the two words mean nothing here.
void Qs_ini(InputOptions& options);

/// The defaults with the display formats of their units, for an input that is made without the masks.
InputOptions defaultOptions();

} // namespace vx
