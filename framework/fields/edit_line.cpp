// The text of a field under edit, and its cursor.
#include "framework/fields/edit_line.h"

#include "base/text.h"

#include <utility>

namespace vx {

// The length of `text_` is the length of the field, so edits overwrite, shift or fill with blanks.
// A number starts with the cursor on its last cell, a text on its first. `cursor_` equal to the
// length is the state in which digits enter from the right; `cursor()` shows it on the last cell.
// `firstCharacter_` tells whether the next key replaces the contents, and `overflow_` collects
// what a full number could not show.
EditLine::EditLine(std::string text, bool numeric)
    : text_(std::move(text)), numeric_(numeric), cursor_(numeric ? length() - 1 : 0) {}

// A number field of four cells with "  12" takes 5 and then 7: the 5 blanks the field and gives "
// 5", the 7 shifts it to "  57".
bool EditLine::Actcha(char character) {
    if (std::exchange(firstCharacter_, false)) {
        if (numeric_) {
            text_.assign(text_.size(), ' ');
            cursor_ = length();
        } else {
            text_.replace(1, text_.npos, text_.size() - 1, ' ');
        }
    }
    if (cursor_ < length()) {
        overflow_.clear();
        text_[cursor_] = character;
        // In the last cell of a text the character is stored, yet the cursor stays and the result
        // is false. A number's cursor moves behind the end instead, and later digits shift.
        const bool full = !numeric_ && cursor_ == length() - 1;
        cursor_ += full ? 0 : 1;
        return !full;
    }

    // Digits fill up from the right, so a first cell in use means that a shift would lose a digit.
    if (text_.front() != ' ') {
        // A one-digit field takes the digit typed again; in a longer one, a replaced last digit would make another
        // number of what was typed.
        if (length() == 1)
            text_.back() = character;
        else
            overflow_ += character;
        return false;
    }
    if (text_.back() != ' ')
        text_ = text_.substr(1) + ' ';
    text_.back() = character;
    return true;
}

void EditLine::Actbla() {
    overflow_.clear();
    // "1234" with the cursor on the 3 becomes "  12", and further digits enter from the right.
    text_ = rightAligned(text_.substr(0, cursor_), length());
    moveTo(length());
}

bool EditLine::Lmzelb(Change change) {
    if (change == Change::InsertBlank) {
        // Inserting pushes the last character out, so it must be blank.
        if (text_.back() != ' ')
            return false;
        text_.insert(cursor(), 1, ' ');
        text_.pop_back();
        overflow_.clear();
        keepText();
        return true;
    }

    const int doomed = cursor() - (change == Change::DeleteBeforeCursor ? 1 : 0);
    if (doomed < 0)
        return false;
    text_.erase(doomed, 1);
    text_.push_back(' ');
    overflow_.clear();
    // Backspace takes the cursor along to the left; Del leaves it on the cell that closed up.
    moveTo(doomed);
    return true;
}

bool EditLine::Lmmocu(int direction) {
    // Starts from the visible cursor: in four cells, a number's cursor behind the end shows at
    // index 3, and one step left leads to 2.
    const int target = cursor() + direction;
    if (target < 0 || target >= length())
        return false;
    moveTo(target);
    return true;
}

void EditLine::behindText() {
    moveTo(std::min(static_cast<int>(trimRight(text_).size()), length() - 1)); // a blank text: its first cell
}

void EditLine::assign(std::string_view text) {
    text_ = padded(text, length());
    overflow_.clear();
    // Set directly, since `keepText` would leave a number waiting to be typed over.
    firstCharacter_ = false;
}

void EditLine::moveTo(int index) {
    cursor_ = index;
    keepText();
}

void EditLine::keepText() {
    if (!numeric_)
        firstCharacter_ = false;
}

} // namespace vx
