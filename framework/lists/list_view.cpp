// A choice list on the screen: its buttons, the highlight, the scroll bar.
#include "framework/lists/list_view.h"

#include "base/text.h"
#include "framework/lists/auto_repeat.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "framework/shell/shell.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

constexpr int scrollBarWidth = 2;
// The frame of a column reaches this many pixels beyond its buttons.
constexpr int frameWidth = 3;
// The text of a pressed button stands this many pixels further right.
constexpr int pressedShift = 3;

// A negative `by` shrinks the box.
window::Rect grown(window::Rect box, int by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

void drawBevel(Screen& screen, window::Rect box) {
    eboxf(screen, box, Colour::ButtonFace);
    Lmline(screen, box, Colour::Outline);
    // The light line runs all the way round; the two dark ones then cover its bottom and right
    // sides, so they must come after it.
    const window::Rect edge = grown(box, -1);
    Lmline(screen, edge, Colour::BevelLight);
    Lmline(screen, {edge.left, edge.bottom}, {edge.right, edge.bottom}, Colour::BevelDark);
    Lmline(screen, {edge.right, edge.top}, {edge.right, edge.bottom}, Colour::BevelDark);
}

/// Draws the hot letters of an entry over its button, underlined.
void Lmknos(Screen& screen, Cell button, std::string_view text, const ChoiceEntry& entry, bool pressed) {
    // The highlight ends with the text at the latest: position 3 and length 5 in a text of 5
    // characters leave 5 - 3 + 1 = 3.
    const int length = std::min(entry.hotLength, static_cast<int>(text.size()) - entry.hotPosition + 1);
    if (entry.hotPosition < 1 || length < 1)
        return;
    const Cell at{button.row, button.column + entry.hotPosition - 1};
    Lmkns1(screen, at, text.substr(entry.hotPosition - 1, length), pressed);
    const window::Rect box = screen.geometry().Lmxypi(at, length);
    const int shift = pressed ? pressedShift : 0;
    Lmline(screen, {box.left + shift, box.bottom - 3}, {box.right + shift, box.bottom - 3}, Colour::BevelDark);
}

} // namespace

// A track of 200 pixels with 10 of 40 entries visible gives a height of 50. The other 150 pixels
// are shared among the 30 hidden entries: `first` 15 puts the top at 75, and 30 puts it at 150,
// flush with the end. The inner maximum avoids a division by zero when all entries fit. `total`
// must not be 0.
Thumb listThumb(int trackHeight, int minimumHeight, int first, int visible, int total) {
    const int height = std::min(std::max(trackHeight * visible / total, minimumHeight), trackHeight);
    return {(trackHeight - height) * first / std::max(total - visible, 1), height};
}

ListView::ListView(Screen& screen, ChoiceList list, std::optional<int> selected)
    : screen_(screen), list_(std::move(list)),
      visible_(std::clamp(std::min(list_.visibleCount, total()), 1, isColumn() ? statusRow - 1 : maxVisibleEntries)),
      selected_(selected), current_(selected) {
    // A list too low on the screen moves up until its last line is just above the status row.
    list_.origin.row = std::clamp(list_.origin.row, 1, std::max(statusRow - visible_, 1));
    first_ = std::clamp(list_.firstVisible, 0, total() - visible_);
    // Scrolls only as far as the selected entry needs: with 5 lines, entry 9 and a start at 0 the
    // list begins at 5 and shows the entry on its last line.
    if (selected)
        first_ = std::clamp(first_, *selected - visible_ + 1, *selected);
    if (list_.mode != ListMode::CellsOnly)
        Lmpula();
}

Cell ListView::cellOf(int entry) const {
    // An entry with a cell of its own keeps it however far the list is scrolled; the others move
    // with `first_`.
    return list_.entries[entry].cell.value_or(Cell{list_.origin.row + entry - first_, list_.origin.column});
}

ScrollBar ListView::scrollBar() const {
    return {list_.origin.column + list_.width, list_.origin.row, list_.origin.row + visible_ - 1};
}

window::Rect ListView::track() const {
    const ScrollBar bar = scrollBar();
    // The first and last rows of the bar belong to the arrows.
    return screen_.geometry().Lmxypi(CellRect{bar.topRow + 1, bar.column, visible_ - 2, scrollBarWidth});
}

window::Rect ListView::thumb() const {
    const window::Rect box = track();
    const Thumb rows = listThumb(box.height(), screen_.geometry().cellHeight(), first_, visible_, total());
    return {box.left, box.top + rows.top, box.right, box.top + rows.top + rows.height - 1};
}

// Doesn't wrap round. `from` itself is never tested and may lie just outside the list, as -1 or
// `total()`.
std::optional<int> ListView::nextEnabled(int from, int direction) const {
    for (int entry = from + direction; entry >= 0 && entry < total(); entry += direction)
        if (!list_.entries[entry].disabled)
            return entry;
    return std::nullopt;
}

std::optional<int> ListView::Lmpulc(Cell cell) const {
    for (int entry = first_; entry < first_ + visible_; ++entry)
        if (const Cell at = cellOf(entry); CellRect{at.row, at.column, 1, list_.width}.contains(cell))
            return entry;
    return std::nullopt;
}

void ListView::Lmpulb(Cell cell) {
    // `highlight` clears `underPointer_`, so the flag is set after it. Only a highlight that the
    // pointer made goes back to the selected entry when the pointer leaves; one moved by the
    // keyboard stays.
    const auto entry = Lmpulc(cell);
    if (entry && !list_.entries[*entry].disabled) {
        highlight(entry);
        underPointer_ = true;
    } else if (underPointer_) {
        highlight(selected_);
    }
}

// The result tells whether the key was used up. At its end a list outside the mask returns false;
// a list in the mask keeps the key.
bool ListView::Lmchkt(int direction) {
    if (list_.mode == ListMode::CellsOnly || list_.arrowsLeave)
        return false;
    // Without a highlight, Down begins with the first visible entry and Up with the one above it.
    auto entry = nextEnabled(current_.value_or(direction > 0 ? first_ - 1 : first_), direction);
    if (!entry && !list_.inMask)
        return false;
    // Only a mask list that shows all its entries wraps round; one that scrolls stops at its ends.
    if (!entry && !scrolls())
        entry = nextEnabled(direction > 0 ? -1 : total(), direction);
    if (entry)
        reveal(*entry);
    else
        Belmsk(screen_);
    return true;
}

void ListView::select(std::optional<int> entry) {
    // `selected_` is what the highlight returns to after the pointer has left, whereas `highlight`
    // alone changes only the passing state.
    selected_ = entry;
    if (entry)
        reveal(*entry);
    else
        highlight(std::nullopt);
}

void ListView::reveal(int entry) {
    highlight(entry);
    // An entry that is already visible leaves the list where it is; any other ends up on the
    // nearest edge.
    scrollTo(std::clamp(first_, entry - visible_ + 1, entry));
}

void ListView::toggle(int entry, bool moveOn) {
    bool& marked = list_.entries[entry].marked;
    marked = !marked;
    // The mark is changed before the callback runs, so the callback finds the new state.
    if (list_.onMark)
        list_.onMark(entry, marked);
    current_ = moveOn ? nextEnabled(entry, 1).value_or(entry) : entry;
    // A mark on the first or last line brings the next entry into view.
    const int edge = entry == first_ + visible_ - 1 ? 1 : entry == first_ && !moveOn ? -1 : 0;
    // With 5 lines from entry 0, marking entry 4 and moving on scrolls to 1; if entries 5 and 6
    // are disabled, `current_` is 7 and the list scrolls to 3 to show it. When nothing scrolls,
    // the changed mark still has to be drawn.
    if (!scrollTo(std::max(first_ + edge, *current_ - visible_ + 1)))
        drawEntries();
}

void ListView::highlight(std::optional<int> entry) {
    underPointer_ = false;
    // Pointer moves within the same button cause no redraw.
    if (std::exchange(current_, entry) != entry)
        drawEntries();
}

bool ListView::Lmpscr(window::Point pixel) {
    const ScrollBar bar = scrollBar();
    const Cell cell = screen_.geometry().cellAt(pixel);
    if (!scrolls() || !CellRect{bar.topRow, bar.column, visible_, scrollBarWidth}.contains(cell))
        return false;

    const int page = std::max(visible_ / 2, 1);
    // The step returns the result of `scrollTo`, so holding an arrow ends by itself once the end
    // of the list is reached.
    if (cell.row == bar.topRow || cell.row == bar.bottomRow)
        Lmtast(screen_, [&] { return scrollTo(first_ + (cell.row == bar.topRow ? -1 : 1)); });
    else if (pixel.y < thumb().top)
        scrollTo(first_ - page);
    else if (pixel.y > thumb().bottom)
        scrollTo(first_ + page);
    else
        dragThumb(pixel.y);

    // Enter must not take an entry that can no longer be seen.
    if (current_ && (*current_ < first_ || *current_ >= first_ + visible_))
        current_.reset();
    return true;
}

void ListView::dragThumb(int fromY) {
    const int start = first_;
    // The way the thumb can move stands for all hidden entries: with 150 pixels and 30 hidden
    // entries, 25 pixels move the list by 5.
    const int travel = std::max(track().height() - thumb().height(), 1);
    for (;;) {
        Lmtime(screen_);
        screen_.shell().waitMouse();
        const MouseState mouse = screen_.shell().readMouseState();
        // Counted from where the drag began, not from the last step, so rounding doesn't add up.
        // It runs before the button is checked, so the place of release still counts.
        scrollTo(start + (mouse.position.y - fromY) * (total() - visible_) / travel);
        if (mouse.buttons != MouseButtons::Left)
            return;
    }
}

bool ListView::scrollTo(int first) {
    // Callers may pass a start beyond either end; it is cut here. False means that the list didn't
    // move and nothing was drawn.
    first = std::clamp(first, 0, total() - visible_);
    if (std::exchange(first_, first) == first)
        return false;
    drawEntries();
    Lmscrb();
    return true;
}

void ListView::Lmpula() {
    const int width = list_.width + (scrolls() ? scrollBarWidth : 0);
    const window::Rect frame =
        grown(screen_.geometry().Lmxypi(CellRect{list_.origin.row, list_.origin.column, visible_, width}), frameWidth);
    // What lies beneath must be kept before the first button is drawn. A column needs only its
    // frame; entries with their own cells have no common frame, so no rectangle is given. A mask
    // list stays on the screen and keeps nothing.
    if (!list_.inMask && isColumn())
        covered_.emplace(screen_, frame);
    else if (!list_.inMask)
        covered_.emplace(screen_);

    if (isColumn())
        drawBevel(screen_, frame);
    drawEntries();
    Lmscrb();
}

void ListView::drawEntries() {
    // Highlighting, marking and scrolling all draw through here, so this one check keeps a
    // `CellsOnly` list invisible.
    if (list_.mode != ListMode::CellsOnly)
        for (int entry = first_; entry < first_ + visible_; ++entry)
            drawEntry(entry);
}

void ListView::drawEntry(int index) {
    const ChoiceEntry& entry = list_.entries[index];
    const Cell at = cellOf(index);
    const std::string text = padded(entry.text, list_.width);
    // In a list with marks the pressed look stands for the mark, so the current entry needs the
    // outline drawn at the end instead.
    const bool pressed = list_.takesMarks() ? entry.marked : current_ == index;
    if (entry.disabled) {
        // The blank button clears the place, and the text goes over it in the dark colour.
        // Returning here leaves out the highlighted letters and the outline.
        Lmknoa(screen_, at, padded("", list_.width));
        Lmkns1(screen_, at, text, false, 0, Colour::BevelDark);
        return;
    }

    if (pressed)
        Lmknoe(screen_, at, text);
    else
        Lmknoa(screen_, at, text);
    Lmknos(screen_, at, text, entry, pressed);
    if (list_.takesMarks() && current_ == index)
        Lmline(screen_, grown(screen_.geometry().Lmxypi(at, list_.width), -1), Colour::HotLetter);
}

void ListView::Lmscrb() {
    if (!scrolls() || list_.mode == ListMode::CellsOnly)
        return;
    Lmbalk_scrollBar(screen_, scrollBar(), 0, ScrollBarParts::WithoutThumb);
    // Two rows are taken up by the arrows, which leaves no track for a thumb.
    if (visible_ <= 2)
        return;
    const window::Rect box = thumb();
    drawBevel(screen_, box);
    const int middle = (box.top + box.bottom) / 2;
    for (const int gripY : {middle - 2, middle, middle + 2})
        Lmline(screen_, {box.left + 4, gripY}, {box.right - 4, gripY}, Colour::BevelDark);
}

} // namespace vx
