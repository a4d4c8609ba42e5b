// The text of a field under edit, and its cursor. It knows nothing of a screen.
#pragma once

#include <string>
#include <string_view>

namespace vx {

/// Typing overwrites. The first character typed clears the old contents; only contents put in whole (a copied
/// field) are edited from the first key on. A number is cleared also after cursor keys, Backspace, Del or Ins, and
/// then enters from the right, as on a calculator; what a full field cannot show still counts as typed. A text's first
/// character goes to the cursor and blanks the cells behind its first one, which it overwrites at the start; once the
/// cursor has moved or the text was edited, a text is edited on, since a line cleared by one key after a cursor move
/// would be lost where a field keeps what was typed however it is left. A cursor behind the last character stands on
/// it, so that Backspace deletes the character before that one.
class EditLine {
public:
    /// `text` has the field's length, at least 1.
    EditLine(std::string text, bool numeric);

    const std::string& text() const { return text_; }
    /// The contents with what was typed into a full number field behind them, until the line is edited otherwise.
    std::string typed() const { return text_ + overflow_; }
    /// Index of the character that shows the cursor.
    int cursor() const { return cursor_ < length() ? cursor_ : length() - 1; }
    /// Whether the next character typed is the first one, which replaces the contents.
    bool awaitsFirstCharacter() const { return firstCharacter_; }

    /// Puts a character at the cursor. False when the field was full, so that the cursor could not move on; a number
    /// then keeps the character in `typed`, but a one-character field takes it in place of the old one.
    bool Actcha(char character);
    /// Moves the characters before the cursor to the right end, blanks the rest, and puts the cursor behind them.
    void Actbla();

    enum class Change { InsertBlank, DeleteAtCursor, DeleteBeforeCursor };
    /// False when there is no room to insert, or nothing before the cursor.
    bool Lmzelb(Change change);

    /// Moves the cursor one place left (-1) or right (+1). False when that would leave the field.
    bool Lmmocu(int direction);
    void toStart() { moveTo(0); }
    void toEnd() { moveTo(length() - 1); }
    void behindText();
    /// Replaces the contents; they are then edited, not typed over.
    void assign(std::string_view text);

private:
    int length() const { return static_cast<int>(text_.size()); }
    void moveTo(int index);
    /// After a cursor key or an edit: a text is edited on from now, a number still typed over.
    void keepText();

    std::string text_;
    bool numeric_;
    int cursor_; // a number's may stand behind the last character
    bool firstCharacter_ = true;
    std::string overflow_; // typed behind a full number
};

} // namespace vx
