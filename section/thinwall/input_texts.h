// The captions that all windows of the thin-walled input share.
#pragma once

#include "framework/fields/table.h"

#include <string>
#include <string_view>

namespace vx {

/// The mask file of the thin-walled windows.
constexpr std::string_view thinInputMasks = "dunqsein.msk";

struct ThinInputTexts {
    /// The delete and insert buttons of a table, with the messages that refuse them.
    RowButtons rowButtons;
    /// Opens the window of the chosen kind.
    std::string inputLabel;
    std::string holesLabel;
    std::string redrawLabel;
    std::string sketchLabel;
};

/// Reads the texts from mask 1 of the file, without making that the current mask.
ThinInputTexts thinInputTexts();

} // namespace vx
