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
    /// Lets what was drawn since stay on the screen at the end of the scope.
    void dismiss() { dismissed_ = true; }

private:
    Screen& screen_;
    window::Point corner_;
    window::Image image_;
    bool dismissed_ = false;
};

/// Remembers the field that has the cursor; at the end of its scope the mask's input goes on at that field.
class [[nodiscard]] SavedFieldPosition {
public:
    explicit SavedFieldPosition(Screen& screen);
    SavedFieldPosition(const SavedFieldPosition&) = delete;
    SavedFieldPosition& operator=(const SavedFieldPosition&) = delete;
    ~SavedFieldPosition();

private:
    Screen& screen_;
    Cell field_;
};

/// `const auto image = Sarewin(screen);` saves the whole window for the rest of the scope.
inline SavedScreen Sarewin(Screen& screen) {
    return SavedScreen(screen);
}
/// `const auto position = Savepos(screen);` saves the field position for the rest of the scope.
inline SavedFieldPosition Savepos(Screen& screen) {
    return SavedFieldPosition(screen);
}

} // namespace vx
