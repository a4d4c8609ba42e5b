// Choice lists: the entries that a field offers as a column of buttons, beside the field or as part of the mask.
#pragma once

#include "framework/maskfile/current_mask.h"
#include "framework/screen/cell.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vx {

/// No list shows more entries at a time; longer ones scroll.
constexpr int maxVisibleEntries = 25;

/// How a list answers the keyboard. The numbers are stored in mask files.
enum class ListMode {
    Proposals = 1,  ///< choose an entry, or type
    ChooseOnly = 2, ///< typing is refused
    Digits = 3,     ///< the digit of an entry's value chooses it at once
    Marks = 4,      ///< Enter or a click marks and unmarks entries
    CellsOnly = 5,  ///< nothing is drawn, but the entries' cells can be clicked
    MarkOnce = 6,   ///< like `Marks`, but the first change ends the field
};

/// One entry. Texts are DOS bytes.
struct ChoiceEntry {
    std::string text{};  ///< shown on the button
    std::string code{};  ///< what a text field receives
    float value = 0;     ///< what a numeric field receives
    int hotPosition = 0; ///< first highlighted character of `text`, from 1; 0 for none. Typing is matched from here.
    int hotLength = 0;
    bool disabled = false;
    bool marked = false;
    std::optional<Cell> cell{}; ///< a place of its own, instead of its line in the column
};

/// A whole list. It always holds all its entries and scrolls by itself.
struct ChoiceList {
    std::vector<ChoiceEntry> entries{};
    Cell origin{}; ///< cell of the first entry; a field on this very cell is not drawn, the list stands for it
    int width = 0;
    int visibleCount = maxVisibleEntries;
    int firstVisible = 0; ///< index of the first entry shown; the list scrolls on if that hides the field's value
    ListMode mode = ListMode::Proposals;
    bool mustMatch = false;   ///< the field takes nothing but an enabled entry
    bool inMask = false;      ///< drawn with the mask, and left on the screen
    bool arrowsLeave = false; ///< Up and Down end the field instead of moving through the entries
    /// `ListMode::Marks`: told of every change of a mark, with the entry's index.
    std::function<void(int entry, bool marked)> onMark{};

    bool takesMarks() const { return mode == ListMode::Marks || mode == ListMode::MarkOnce; }
    /// Whether the list takes the place of the field at `cell`.
    bool standsFor(Cell cell) const { return !entries.empty() && origin == cell; }

    /// Sets `mode`, `mustMatch` and `inMask` from a mask file's list word: negative = in the mask, 10 added = must
    /// match.
    void setListWord(int word);
};

/// Choice list `number` (1 to 10) of `mask`. Any other number gives an empty list, a higher one also a message.
ChoiceList rdpull(const CurrentMask& mask, int number);

/// A list for a text field: each entry shows a blank and a name, hands over that name, and has its place
/// (from 1) as value. Where nothing but an entry is taken, typing the start of a name finds it.
ChoiceList nameList(std::span<const std::string> names, Cell origin, int width, int visibleCount);

/// Disables entry i (from 0) for every bit i that is set in `entryBits`. With `type` 'S' (the list of a text field)
/// its value also becomes 0; with any other type its mark is taken off, and `onMark` is told so.
void Pulloe(ChoiceList& list, char type, std::uint32_t entryBits);

/// The first enabled entry whose value is `number`, within 0.001.
std::optional<int> Lmpuln(const ChoiceList& list, float number);

/// The enabled entry that `typed` stands for, ignoring case: the one with that code or text, else the first that
/// starts with it.
std::optional<int> Lmpuls(const ChoiceList& list, std::string_view typed);

} // namespace vx
