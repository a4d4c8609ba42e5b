// The texts by which a program presents itself: window title, head and foot of a printed page.
#pragma once

#include "base/text.h"

#include <array>
#include <string>
#include <string_view>

namespace vx {

/// DOS text.
struct Headings {
    std::string windowTitle;
    FixedText<50> printHeader;
    std::array<FixedText<80>, 3> footers; ///< the office's lines, centred

    /// Takes the footers, and whether the version shows its letter, from vestripk.ini.
    static Headings read(std::string_view title, std::string_view version);
};

} // namespace vx
