// The dump of a block file.
#include "blockfile/dump.h"

#include "base/format.h"
#include "blockfile/block_file.h"

#include <charconv>
#include <cmath>

namespace vx::blocks {
namespace {

constexpr std::size_t rowBytes = 32;
// A cell and its bar are as wide as two short cells with theirs: 9 + 1 = 2 * (4 + 1).
constexpr int columnWidth = 9;
// Two short integers share a column.
constexpr int shortWidth = 4;

std::string shortText(std::string_view bytes) {
    // As a number, two dollar signs would print as 9252.
    return bytes == "$$" ? "rrrr" : formatInteger(ByteReader(bytes).i16(), shortWidth);
}

std::string integerText(std::string_view bytes) {
    // As a number these four bytes would be 606348324, which fills the column like an ordinary
    // value.
    return bytes == "$$$$" ? "rrrrrrrrr" : formatInteger(ByteReader(bytes).i32(), columnWidth);
}

std::string realText(std::string_view bytes) {
    const float value = ByteReader(bytes).f32();
    std::array<char, columnWidth> digits{};
    // A finite value takes seven characters here, such as 1.5e+03 for -1536. The sign is added
    // apart, so that a plus and a negative zero show too.
    char* end = std::to_chars(digits.begin(), digits.end(), std::abs(value), std::chars_format::scientific, 1).ptr;
    return rightAligned((std::signbit(value) ? "-" : "+") + std::string(digits.begin(), end), columnWidth);
}

/// One cell for each whole value of `size` bytes.
std::string cells(std::string_view bytes, std::size_t size, std::string (*text)(std::string_view)) {
    std::string line;
    // Bytes left over at the end are dropped: 10 bytes give five short integers but only two
    // integers.
    for (; bytes.size() >= size; bytes.remove_prefix(size))
        line += text(bytes.substr(0, size)) + '|';
    return line;
}

/// Names the position behind each column.
std::string heading(std::size_t start) {
    constexpr std::string_view label = "Byte";
    // The label uses four of the nine characters, which leaves five for the first position.
    std::string line = std::string(label) + rightAligned(std::to_string(start + wordSize), columnWidth - label.size());
    for (std::size_t column = 2; column <= rowBytes / wordSize; ++column)
        line += '|' + rightAligned(std::to_string(start + column * wordSize), columnWidth);
    return line + '|';
}

} // namespace

std::string dumpText(std::string_view bytes) {
    std::string text = "\n !!!!!!!!!!!!!!!!!!!!!!! ASCII Ueberschreibung BINARY : \n";
    // An empty input still gets one block with its heading. A remnant shorter than a word starts
    // no new row: 34 bytes give one row, 36 give two.
    for (std::size_t start = 0; start == 0 || start + wordSize <= bytes.size(); start += rowBytes) {
        const std::string_view row = bytes.substr(start, rowBytes);
        for (const std::string& line :
             {heading(start), cells(row, sizeof(std::int16_t), shortText), cells(row, wordSize, integerText),
              cells(row, wordSize, realText), formatted("(8('---------|'))")})
            text += '\n' + line;
    }
    return text + '\n';
}

} // namespace vx::blocks
