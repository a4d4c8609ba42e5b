// The help window: numbered texts and pictures from a pair of help files (docs/formats/help.md).
#pragma once

#include "framework/screen/screen.h"

#include <string_view>

namespace vx {

/// The help of a field, or a numbered message. 0 stands for none.
struct HelpTopic {
    int text = 0; ///< positive: shown across the foot of the screen; negative: in the window its record names
    int graphic = 0;

    bool empty() const { return text == 0 && graphic == 0; }
};

enum class HelpMode {
    Help = -1,      ///< the modal dialog "Hilfe"
    Remark = 0,     ///< the modal dialog "Bemerkung"
    OnMask = 1,     ///< a box drawn on the mask; returns at once
    GraphicOnly = 2 ///< only the picture, on the mask
};

/// Shows `topic` from the help files `base`.num and `base`.hlp. A missing file or number is reported in a dialog.
void Lmhelp(Screen& screen, std::string_view base, HelpTopic topic, HelpMode mode);

} // namespace vx
