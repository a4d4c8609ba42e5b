// What a window opened over a mask saves, and gives back when it closes.
#pragma once

#include "framework/screen/screen.h"

namespace vx {

/// Saves pixels of the window and puts them back at the end of its scope. Saves nest to any depth.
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
};

/// `const auto image = Sarewin(screen);` saves the whole window for the rest of the scope.
inline SavedScreen Sarewin(Screen& screen) {
    return SavedScreen(screen);
}

} // namespace vx
