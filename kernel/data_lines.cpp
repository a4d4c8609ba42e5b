// Splitting a computation text into data lines, and scanning their numbers whatever the locale.
#include "kernel/data_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vx::kernel {
namespace {

/// Takes `prefix` off `text` if it stands there.
bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes white space and a sign off `text` and returns the sign; 0 if no number can follow.
int takeSign(std::string_view& text) {
    // On a text of nothing but blanks the search returns npos, so the minimum takes off just what
    // is there and leaves the text empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = take(text, "-");
    if (!negative)
        take(text, "+");
    // `std::from_chars` would read a minus sign itself, so "--5" or "+-5" must be stopped here.
    if (text.empty() || text.front() == '-')
        return 0;
    return negative ? -1 : 1;
}

template <typename Number, typename... Options>
bool takeDigits(std::string_view& text, Number& value, Options... options) {
    // Without a match `end` stays at the start and nothing is taken; a number that is too large is
    // taken off all the same, but fails.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    text.remove_prefix(end - text.data());
    return failure == std::errc{};
}

enum class Base { Decimal, ByPrefix };

template <typename Integer>
bool scanInteger(std::string_view& text, Integer& value, Base base) {
    const int sign = takeSign(text);
    int radix = 10;
    // A plain leading 0 stays in the text as an octal digit, so "0" alone still yields 0, "010"
    // yields 8 and "0x1F" yields 31.
    if (base == Base::ByPrefix && text.starts_with('0'))
        radix = take(text, "0x") || take(text, "0X") ? 16 : 8;
    std::uint32_t magnitude = 0;
    if (sign == 0 || !takeDigits(text, magnitude, radix))
        return false;
    // In 64 bits the sign can be applied to any 32-bit magnitude without overflow.
    const std::int64_t number = sign * std::int64_t{magnitude};
    // The lower limit is that of the signed type even for an unsigned one: -32768 passes and wraps
    // to 32768, -32769 fails.
    if (number < std::numeric_limits<std::make_signed_t<Integer>>::min() ||
        number > std::numeric_limits<Integer>::max())
        return false;
    value = static_cast<Integer>(number);
    return true;
}

} // namespace

std::string_view takeLine(std::string_view& text) {
    std::string_view line = text.substr(0, maxLineLength);
    if (const std::size_t feed = line.find('\n'); feed != std::string_view::npos)
        line = line.substr(0, feed + 1);
    text.remove_prefix(line.size());
    return line;
}

bool isDataLine(std::string_view line) {
    for (;; line.remove_prefix(1)) {
        take(line, "-");
        take(line, ".");
        if (line.empty())
            return false;
        // Unsigned, so that bytes from 128 up don't turn negative; they are skipped like blanks.
        const auto character = static_cast<unsigned char>(line.front());
        const bool printable = character > ' ' && character < 128;
        if (printable || character == '\n')
            return character >= '0' && character <= '9';
    }
}

bool scanValue(std::string_view& text, double& value) {
    const int sign = takeSign(text);
    double magnitude = 0;
    // `std::from_chars` also accepts "inf" and "nan", which the last test refuses.
    if (sign == 0 || !takeDigits(text, magnitude) || !std::isfinite(magnitude))
        return false;
    value = sign * magnitude;
    return true;
}

bool scanValue(std::string_view& text, std::int16_t& value) {
    return scanInteger(text, value, Base::ByPrefix);
}

bool scanValue(std::string_view& text, std::uint16_t& value) {
    return scanInteger(text, value, Base::ByPrefix);
}

bool scanValue(std::string_view& text, int& value) {
    return scanInteger(text, value, Base::Decimal);
}

std::optional<std::string_view> DataLineReader::nextDataLine() {
    // A blank line still holds its line feed, so an empty one can only mean the end.
    for (std::string_view line = nextLine(); !line.empty(); line = nextLine()) {
        if (isDataLine(line)) {
            ++lineCount_;
            return line;
        }
    }
    return std::nullopt;
}

std::string_view DataLineReader::nextLine() {
    if (stream_ == nullptr) {
        std::string_view rest = std::string_view(text_).substr(position_);
        const std::string_view line = takeLine(rest);
        position_ += line.size();
        return line;
    }
    text_.clear();
    // Ends a line by the same rule as `takeLine`. Reading byte by byte leaves the stream right
    // behind the line, for whoever reads on from there.
    while (text_.size() < maxLineLength && !text_.ends_with('\n')) {
        const int byte = std::fgetc(stream_);
        if (byte == EOF)
            break;
        text_ += static_cast<char>(byte);
    }
    return text_;
}

} // namespace vx::kernel
