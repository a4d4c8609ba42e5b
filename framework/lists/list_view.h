// A choice list on the screen: its buttons, the highlight, the scroll bar.
#pragma once

#include "framework/lists/choice_list.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/scroll_bar.h"

#include <optional>

namespace vx {

/// Pixel rows of a scroll thumb, counted from the top of its track.
struct Thumb {
    int top = 0;
    int height = 0;
};

/// The thumb for `visible` of `total` entries from `first` (from 0) on: never lower than `minimumHeight`, and always
/// inside the track.
Thumb listThumb(int trackHeight, int minimumHeight, int first, int visible, int total);

/// Shows a list for as long as it lives. A pop-up list then gives the screen back; one in the mask stays.
/// Entries are named by their index in the whole list.
class ListView {
public:
    /// `list` has entries. The `selected` one, which stands for the field's value, is scrolled into view.
    ListView(Screen& screen, ChoiceList list, std::optional<int> selected);

    const ChoiceList& list() const { return list_; }
    /// The highlighted entry, which Enter would take.
    std::optional<int> current() const { return current_; }

    /// The entry shown at `cell`.
    std::optional<int> Lmpulc(Cell cell) const;
    /// The pointer is on `cell`: highlights the entry there, or the selected one again when it has left the list.
    void Lmpulb(Cell cell);
    /// Highlights the next enabled entry above (-1) or below (+1). False when the key leaves the field instead.
    bool Lmchkt(int direction);
    /// Serves a press of the left button, until it is released. False when it missed the scroll bar.
    bool Lmpscr(window::Point pixel);

    /// The field's contents now stand for `entry`.
    void select(std::optional<int> entry);
    /// Marks or unmarks an entry, and highlights it or, with `moveOn`, the next one.
    void toggle(int entry, bool moveOn);

private:
    int total() const { return static_cast<int>(list_.entries.size()); }
    bool scrolls() const { return visible_ < total(); }
    bool isColumn() const { return !list_.entries.front().cell; }
    Cell cellOf(int entry) const;
    ScrollBar scrollBar() const;
    window::Rect track() const;
    window::Rect thumb() const;
    std::optional<int> nextEnabled(int from, int direction) const;

    void highlight(std::optional<int> entry);
    void reveal(int entry);
    bool scrollTo(int first);
    void dragThumb(int fromY);
    void Lmpula();
    void drawEntries();
    void drawEntry(int entry);
    void Lmscrb();

    Screen& screen_;
    ChoiceList list_;
    int visible_;
    int first_ = 0;
    std::optional<int> selected_;
    std::optional<int> current_;
    bool underPointer_ = false; // the highlight came from the mouse, not from a key
    std::optional<SavedScreen> covered_;
};

} // namespace vx
