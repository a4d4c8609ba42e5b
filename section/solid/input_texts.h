// The captions that all masks of the solid input share.
#pragma once

#include "framework/fields/table.h"
#include "section/geometry/length_unit.h"

#include <array>
#include <string>
#include <string_view>

namespace vx {

/// The mask file of the section input.
constexpr std::string_view solidMaskFile = "sxvein.msk";

struct SolidInputTexts {
    /// The delete and insert buttons of a table, with the messages that refuse them.
    RowButtons rowButtons;
    /// Ten characters, the second one hot.
    std::string redrawLabel;
    /// Three characters each, the first a blank.
    std::array<std::string, 3> unitNames;

    const std::string& unitName(LengthUnit unit) const { return unitNames.at(static_cast<std::size_t>(unit) - 1); }
    /// The unit in two characters.
    std::string unitSymbol(LengthUnit unit) const { return unitName(unit).substr(1); }
};

/// Reads the texts from mask 1 of the file, without making that the current mask.
SolidInputTexts solidInputTexts();

} // namespace vx
