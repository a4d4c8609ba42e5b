// Saving and restoring the image.
#include "framework/screen/saved_screen.h"

#include "platform/os/files.h"

namespace vx {
namespace {

// Saves of the whole window that are open now: they nest, so the last one opened closes first.
int openSlots = 0;

} // namespace

void Delwin_slot(int slot) {
    std::string name = "window .tmp";
    name[6] = static_cast<char>('0' + slot);
    os::removeFiles(name);
}

SavedScreen::SavedScreen(Screen& screen) : SavedScreen(screen, window::Rect::at({}, screen.geometry().area)) {
    slot_ = ++openSlots;
}

SavedScreen::SavedScreen(Screen& screen, window::Rect box)
    : screen_(screen), corner_(box.topLeft()), image_(screen.canvas().grab(box)) {}

SavedScreen::~SavedScreen() {
    restore();
    if (slot_ != 0) {
        Delwin_slot(slot_);
        --openSlots;
    }
}

void SavedScreen::restore() const {
    screen_.canvas().put(corner_, image_);
    screen_.maskState().forgetClock(); // the image shows the time at which it was saved
}

} // namespace vx
