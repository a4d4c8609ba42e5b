// Blank-padded single-byte text.
#include "base/text.h"

namespace vx {
namespace {

/// `text` with the 26 letters that begin at `from` replaced by those that begin at `to`.
std::string withLetters(std::string_view text, char from, char to) {
    std::string result(text);
    // Both ranges rely on the letters lying next to each other in ASCII. Bytes outside the range
    // are copied unchanged.
    for (char& character : result)
        if (character >= from && character <= from + ('z' - 'a'))
            character = static_cast<char>(character - from + to);
    return result;
}

} // namespace

int Lmstrl(std::string_view text) {
    return std::max(static_cast<int>(trimRight(text).size()), 1);
}

std::string_view trimRight(std::string_view text) {
    // For blank text the search returns `npos`, and adding one wraps to 0, which gives an empty
    // view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim(std::string_view text) {
    // The minimum covers blank text, where `npos` would remove more than there is.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return trimRight(text);
}

std::string_view untilNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool isBlank(std::string_view text) {
    return trimRight(text).empty();
}

std::string padded(std::string_view text, int width) {
    std::string result(text);
    result.resize(std::max(width, 0), ' ');
    return result;
}

std::string rightAligned(std::string_view text, int width) {
    // A text wider than `width` makes the difference negative; `padded` treats that as 0, so
    // nothing is put in front.
    return padded("", width - static_cast<int>(text.size())).append(text);
}

std::string columns(std::string_view line, int first, int last) {
    std::string result;
    for (int column = first; column <= last; ++column)
        result += column >= 1 && column <= std::ssize(line) ? line[column - 1] : ' ';
    return result;
}

void overwrite(std::string& line, int first, std::string_view text) {
    if (first < 1) {
        // Drops the part that would fall before column 1: "abcd" at column -1 loses two
        // characters, and "cd" lands in column 1.
        text.remove_prefix(std::min<std::size_t>(1 - first, text.size()));
        first = 1;
    }
    // Must come before the replacement, which needs its start inside the line. The maximum keeps
    // text to the right of the new part.
    line.resize(std::max(line.size(), first - 1 + text.size()), ' ');
    line.replace(first - 1, text.size(), text);
}

void blankColumns(std::string& line, int first, int last) {
    // A line that ends before `last` is lengthened to it.
    overwrite(line, first, padded("", last - first + 1));
}

// The results are views into `text` and hold only as long as its characters do.
std::vector<std::string_view> words(std::string_view text) {
    constexpr std::string_view gaps = " \t";
    std::vector<std::string_view> result;
    for (auto begin = text.find_first_not_of(gaps); begin != std::string_view::npos;) {
        // At the last word `end` may be `npos`; `substr` then stops at the end of the text, and
        // the next search finds nothing and ends the loop.
        const auto end = text.find_first_of(gaps, begin);
        result.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(gaps, end);
    }
    return result;
}

std::string upperCase(std::string_view text) {
    return withLetters(text, 'a', 'A');
}

std::string lowerCase(std::string_view text) {
    return withLetters(text, 'A', 'a');
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && lowerCase(a) == lowerCase(b);
}

} // namespace vx
