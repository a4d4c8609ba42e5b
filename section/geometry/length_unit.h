// The unit in which lengths are shown and typed. They are always stored in metres.
#pragma once

#include "base/text.h"

#include <cstdint>
#include <string_view>

namespace vx {

/// The numbers are the unit modes of the input options; masks keep one line per mode in this order.
enum class LengthUnit : std::int32_t { Millimetre = 1, Centimetre = 2, Metre = 3 };

/// Shown length per stored metre: 1000, 100 or 1.
double lengthFactor(LengthUnit unit);

/// A stored length as a field shows it, and a typed one as it is stored.
float shownLength(float metres, LengthUnit unit);
float storedLength(float typed, LengthUnit unit);

/// The format of an eight-column length field, exact to 0.1 mm: "f8.1", "f8.2" or "f8.4".
std::string_view lengthFieldFormat(LengthUnit unit);

/// How the fields of thin-walled elements show lengths. It is stored in the input record.
struct ElementDisplay {
    FixedText<4> sizeFormat;     ///< six columns
    FixedText<4> positionFormat; ///< seven columns
    FixedText<4> wideFormat;     ///< eight columns
    std::int32_t decimals = 0;
    float factor = 0; ///< shown length per stored metre

    bool operator==(const ElementDisplay&) const = default;
};

/// Sets the display up for a length factor. One that is not near 1, 100 or 1000 is stored too, but
/// leaves the formats and the decimals as they are.
void Qs_abmes(ElementDisplay& display, float factor);

} // namespace vx
