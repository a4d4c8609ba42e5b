// Saving and restoring the image and the field position.
#include "framework/screen/saved_screen.h"

#include "framework/screen/status_line.h"

namespace vx {

SavedScreen::SavedScreen(Screen& screen) : SavedScreen(screen, window::Rect::at({}, screen.geometry().area)) {}

SavedScreen::SavedScreen(Screen& screen, window::Rect box)
    : screen_(screen), corner_(box.topLeft()), image_(screen.canvas().grab(box)) {}

SavedScreen::~SavedScreen() {
    if (!dismissed_)
        restore();
}

void SavedScreen::restore() const {
    screen_.canvas().put(corner_, image_);
    screen_.maskState().forgetClock(); // the image shows the time at which it was saved
}

SavedFieldPosition::SavedFieldPosition(Screen& screen) : screen_(screen), field_(screen.maskState().targetCell) {}

SavedFieldPosition::~SavedFieldPosition() {
    MaskState& state = screen_.maskState();
    state.mode = MaskMode::Jump;
    state.eventCell = {};
    state.targetCell = field_;
    setClockMode(screen_, ClockMode::Time);
}

} // namespace vx
