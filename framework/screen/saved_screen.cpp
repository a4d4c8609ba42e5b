// Saving and restoring the image.
#include "framework/screen/saved_screen.h"

namespace vx {

SavedScreen::SavedScreen(Screen& screen) : SavedScreen(screen, window::Rect::at({}, screen.geometry().area)) {}

SavedScreen::SavedScreen(Screen& screen, window::Rect box)
    : screen_(screen), corner_(box.topLeft()), image_(screen.canvas().grab(box)) {}

SavedScreen::~SavedScreen() {
    restore();
}

void SavedScreen::restore() const {
    screen_.canvas().put(corner_, image_);
    screen_.maskState().forgetClock(); // the image shows the time at which it was saved
}

} // namespace vx
