// The small window in which a program names the steps of a longer job.
#pragma once

#include <string_view>

namespace vx {

class Console;

/// The progress window. It stays on the screen until the next mask is drawn.
class Listwin {
public:
    /// Opens the window with the labels of mask `maskNumber` and the position's name.
    Listwin(Console& console, std::string_view maskFile, int maskNumber, std::string_view positionName);

    /// Shows a DOS text of up to 25 characters on `line` 1 or 2.
    void show(int line, std::string_view text);
    void clearSecondLine();

private:
    Console& console_;
};

} // namespace vx
