// Blank-padded single-byte text, addressed by 1-based columns as in the masks, lists and record files.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// Number of characters in `text` without its trailing blanks, at least 1: a blank text counts as one blank.
int Lmstrl(std::string_view text);

/// `text` without trailing blanks.
std::string_view trimRight(std::string_view text);

/// `text` without leading and trailing blanks.
std::string_view trim(std::string_view text);

/// `text` up to its first NUL.
std::string_view untilNul(std::string_view text);

bool isBlank(std::string_view text);

/// `text` cut or filled with blanks to `width` characters.
std::string padded(std::string_view text, int width);

/// `text` with blanks in front up to `width` characters; a longer text stays whole.
std::string rightAligned(std::string_view text, int width);

/// Columns `first` to `last` of `line`; columns outside the line read as blanks.
std::string columns(std::string_view line, int first, int last);

/// Writes `text` over `line` from column `first` on, lengthening the line with blanks where it is too short.
void overwrite(std::string& line, int first, std::string_view text);

/// Blanks columns `first` to `last` of `line`.
void blankColumns(std::string& line, int first, int last);

/// The runs of characters between blanks and tabs.
std::vector<std::string_view> words(std::string_view text);

/// Case is that of the ASCII letters; other bytes stay as they are.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// A field of exactly `Width` characters. Assigning cuts or pads; comparing ignores trailing blanks.
template <int Width>
class FixedText {
public:
    static constexpr int width = Width;

    constexpr FixedText() { characters_.fill(' '); }
    constexpr FixedText(std::string_view text) : FixedText() { put(1, text); }
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    /// All `Width` characters.
    constexpr std::string_view view() const { return {characters_.data(), characters_.size()}; }
    constexpr operator std::string_view() const { return view(); }

    /// The text without its trailing blanks.
    std::string trimmed() const { return std::string(trimRight(view())); }
    bool blank() const { return isBlank(view()); }

    /// The character in `column`, from 1 to `Width`.
    constexpr char at(int column) const { return characters_.at(column - 1); }
    constexpr char& at(int column) { return characters_.at(column - 1); }

    std::string columns(int first, int last) const { return vx::columns(view(), first, last); }

    /// Writes `text` from column `first` on; what falls outside the field is dropped.
    constexpr void put(int first, std::string_view text) {
        for (int column = std::max(first, 1); column <= Width && column - first < std::ssize(text); ++column)
            at(column) = text[column - first];
    }

    bool operator==(const FixedText&) const = default;
    bool operator==(std::string_view text) const { return trimRight(view()) == trimRight(text); }
    bool operator==(const char* text) const { return *this == std::string_view(text); }
    bool operator==(const std::string& text) const { return *this == std::string_view(text); }

private:
    std::array<char, Width> characters_{};
};

} // namespace vx
