// The resolution class and the size of the drawing area, as vestrix.ini sets them.
#pragma once

#include "platform/window/window.h"

namespace vx {

/// The mask screen, in cells.
constexpr int screenColumns = 80;
constexpr int screenRows = 25;

struct Display {
    /// [Graphic] Res: 0 EGA, 1 VGA, 2 SVGA, 3 XRES, 4 ZRES. Other values are kept, and look like 0.
    int resolutionClass = 0;
    /// [Graphic] xpixels and ypixels: the drawing area.
    window::Size area;
    /// [Graphic] x and y: the 80 x 25 cells, which lie in the middle of the drawing area.
    window::Size grid;
    /// Font_32 in the class's section, [EGAFont] to [ZRESFont].
    window::Font font{};

    /// The cells' size and origin, and where the text writers anchor their texts in this class.
    window::TextGrid textGrid() const;
};

/// The usual sizes of a class: 640 x 350, 640 x 475, 800 x 600, 960 x 750, 1280 x 1000.
Display standardDisplay(int resolutionClass);

/// Reads vestrix.ini. Sizes that are missing or unusable give way to the usual ones of the class.
Display readDisplay();

/// The highest class whose window fits a screen of that size.
int largestResolutionClass(window::Size screen);

/// Writes a class and its usual sizes to vestrix.ini, and to lines 3 and 4 of bconf in the current directory.
void storeResolutionClass(int resolutionClass);

/// Lowers the stored class when the screen is known to be too low.
void iniqwwin_clampResolution();

} // namespace vx
