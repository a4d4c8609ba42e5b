// What a window opened over a mask saves, and gives back when it closes.
#pragma once

#include "framework/screen/screen.h"

namespace vx {

/// Deletes the temporary file of window slot `slot` in the current directory, "window1.tmp" for slot 1, if there is
/// one. Nothing of ours writes such a file; it is cleared away so that none outlives its program.
void Delwin_slot(int slot);

/// Saves pixels of the window and puts them back at the end of its scope. Saves nest to any depth. A save of the whole
/// window is a window slot, numbered from 1 by its depth among those that are open.
class [[nodiscard]] SavedScreen {
public:
    /// Saves the whole window.
    explicit SavedScreen(Screen& screen);
    /// Saves a rectangle of pixels, such as the one under a pull-down list.
    SavedScreen(Screen& screen, window::Rect box);
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;
    ~SavedScreen();

    /// Puts the image back now, and keeps it.
    void restore() const;

private:
    Screen& screen_;
    window::Point corner_;
    window::Image image_;
    int slot_ = 0; ///< 0 for a part of the window
};

/// `const auto image = Sarewin(screen);` saves the whole window for the rest of the scope.
inline SavedScreen Sarewin(Screen& screen) {
    return SavedScreen(screen);
}

} // namespace vx
