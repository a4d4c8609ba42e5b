// The texts, parameters and choice lists that a mask leaves for the routine that runs it.
#pragma once

#include "base/format.h"
#include "framework/maskfile/mask_file.h"

namespace vx {

/// A text line of a mask taken as a format. A fault that lies in the format, its own or that of an item which does not
/// take the value given to it, throws `os::FileError` naming the mask file, the mask and the line; for a mask that
/// came from no file, `FormatError`. Written through the overloads of `formatted` and `formatLine` below, and read
/// through `CurrentMask::integers`, never as bare text, so that no use of it loses where it came from.
class MaskFormat {
public:
    /// Puts `text` into the format from column `first` on, as `overwrite` does with a line: a listing that changes the
    /// decimals of a field.
    void overwrite(int first, std::string_view text);

private:
    friend class CurrentMask;
    friend std::string formatLine(const MaskFormat& format, const FormatValues& values, Overflow overflow);

    MaskFormat(std::string text, std::string fileName, int mask, int line)
        : text_(std::move(text)), fileName_(std::move(fileName)), mask_(mask), line_(line) {}
    [[noreturn]] void refuse(const FormatError& error) const;

    std::string text_;
    std::string fileName_; ///< empty for a mask that came from no file
    int mask_ = 0;
    int line_ = 0;
};

/// As `formatLine` of a bare format. A number too large for its field under `Overflow::Throw` is the value's fault, not
/// the format's: that `FormatError` names no mask.
std::string formatLine(const MaskFormat& format, const FormatValues& values, Overflow overflow = Overflow::Asterisks);

/// `formatted(mask.format(4), count, length)`
template <typename... Values>
std::string formatted(const MaskFormat& format, const Values&... values) {
    return formatLine(format, FormatValues{FormatValue(values)...});
}

/// One line of a choice-list definition.
struct ListDefinitionEntry {
    std::string text;         ///< the line's first 50 characters
    std::optional<int> value; ///< the value columns, when they hold a number (0 when the list has none)
    std::string secondText;   ///< without a value: what a text field receives (50 characters)
};

/// A choice list as its mask defines it.
struct ListDefinition {
    int row = 0;
    int column = 0;
    int width = 0;
    int mode = 0;
    int valueColumns = 0; ///< first column * 100 + number of columns; 0 for none
    std::vector<ListDefinitionEntry> entries;
};

/// Parameters 1, 2, 4 and 5 of a mask, as window masks use them.
struct MaskWindow {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

/// The captured group of the mask read last: the first one flagged as current, else the last one.
class CurrentMask {
public:
    /// Text line `number` (1 to 24): always 80 characters, blank for any other number.
    std::string msktxt(int number) const;
    /// Text line `number` as the format of list lines. Throws as `MaskFormat` says when the line is no format.
    MaskFormat format(int number) const;
    /// Text line `number` read as `count` integers under the format in text line `formatNumber`. Throws as
    /// `MaskFormat` says when that format does not give them (too few items, or one of another kind), and names line
    /// `number` the same way when a field of it holds no number.
    std::vector<int> integers(int number, int formatNumber, int count) const;
    /// Parameter `number` (1 to 15); 0 for any other number.
    int mskpar(int number) const;
    /// Changes a parameter for later readers; other numbers than 1 to 15 are ignored.
    void setpar(int number, int value);
    /// Parameters 1, 2, 4 and 5.
    MaskWindow Mxxx() const;
    /// Choice list `number` (1 to 10). One that this mask does not define is that of an earlier mask, or empty.
    const ListDefinition& list(int number) const;

    /// Starts mask `number` of the file `fileName`, whose groups `take` then receives in their order.
    void begin(std::string_view fileName = {}, int number = 0);
    void take(const MaskGroup& group);
    /// Keeps the line that reports a failed reading as text line 24.
    void noteFault(std::string_view line);

private:
    friend CurrentMask loadMask(std::string_view fileName, int number);
    using Lines = std::array<std::string, maskMaxLines>;

    std::string fileName_; ///< empty for a mask that came from no file
    int number_ = 0;

    Lines text_;
    Lines buffer_; // a group overwrites only as many lines as it has
    std::array<int, maskParameterCount> parameters_{};
    std::array<ListDefinition, maskMaxLists> lists_;
    std::size_t listCount_ = 0;
    bool capturing_ = true;
};

/// Mask `number` of the file `fileName` (a DOS path) without drawing anything: for listings, and for the texts of a
/// mask that is not to become the current one. Throws `os::FileError`, which names the mask and, for a line that
/// cannot be read, the line, when the file does not hold the mask whole.
CurrentMask loadMask(std::string_view fileName, int number);

} // namespace vx
