// Where a table stands on the screen, and its frame.
#pragma once

#include "framework/maskfile/current_mask.h"
#include "framework/screen/scroll_bar.h"

#include <optional>
#include <string_view>

namespace vx {

/// The cells of a table. `Tabpar` takes them from a mask; a table in a frame of `Lmtum2` lists them itself.
struct TableLayout {
    int left = 0;     ///< column of the frame; the delete and insert buttons follow it
    int firstRow = 0; ///< screen row of the first line
    int visibleRows = 0;
    int buttonRow = 0;
    int numberColumn = 0; ///< of the two-digit row numbers; 0 for none
    std::optional<ScrollBar> scrollBar{};
};

/// The layout that the parameters of `mask` describe, with the row numbers two cells right of the frame.
TableLayout Tabpar(const CurrentMask& mask);

/// Draws the frame, scroll bar, title and header lines of the table in `mask`, and returns its layout. The header and
/// footer strips are drawn only once: they are then taken out of the mask's parameter 5.
TableLayout tabelle_frame(Screen& screen, CurrentMask& mask);

/// A table frame over `window`; a negative first row asks for a header strip. With `textOffset` > 0 the last row
/// becomes a footer strip that holds `text` in a sunken box, starting that many cells right of the frame.
void Lmtum2(Screen& screen, MaskWindow window, int textOffset = 0, std::string_view text = {});

} // namespace vx
