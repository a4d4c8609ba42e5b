// Single numbers to and from text: the I, F, E and G items of the format interpreter, and free format.
#include "base/format.h"
#include "base/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vx {
namespace {

/// A magnitude as 0.digits × 10^exponent. Zero has no digits.
struct Decimal {
    // Without sign or point, and not padded to a fixed length: `rounded` may leave fewer digits
    // than it was asked for, and `digit` supplies the zeros that were dropped.
    std::string digits;
    int exponent = 0;

    /// The digit `index` places behind the leading point.
    char digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

// Drops the sign, so callers take it from `value`. They must also refuse infinities and NaN first,
// because the slicing below relies on the layout of a finite number. For example, 12.5 is written
// as 1.2500…e+01 and becomes the digits 12500… with exponent 2.
Decimal toDecimal(double value) {
    if (value == 0)
        return {};
    // Far more digits than a double holds, so that only a true half looks like one.
    constexpr int precision = 40;
    // The longest text is one digit, the point, 40 digits, the letter, a sign and three exponent
    // digits, 47 characters in all. `std::to_chars` therefore cannot run out of room, and its
    // error code is not looked at.
    std::array<char, precision + 16> buffer{};
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific, precision).ptr;
    const std::string_view text(buffer.data(), end); // d.ddd…e+xx
    // The fraction starts at index 2 and the exponent's sign at 43, behind the letter. The
    // exponent grows by one because the point moves from behind the first digit to in front of it.
    return {text.front() + std::string(text.substr(2, precision)), *parseInteger(text.substr(precision + 3)) + 1};
}

/// `number` cut to `count` digits, halves away from zero.
Decimal rounded(Decimal number, int count) {
    // A negative `count` reads as '0' here and ends as zero. A `count` of 0 can still round up:
    // 0.07 to one decimal has exponent -1, so nothing is kept, but the 7 carries and gives digit 1
    // with exponent 0, which is 0.1.
    const bool up = number.digit(count) >= '5';
    number.digits = number.digits.substr(0, std::max(count, 0));
    if (!up)
        return number.digits.empty() ? Decimal{} : number;
    // Trailing nines turn into zeros by the carry and are simply removed: 1299 rounded up becomes
    // 13. If only nines were kept, the number becomes a 1 one place higher, as when 9.996 to two
    // decimals gives 10.00.
    number.digits.erase(number.digits.find_last_not_of('9') + 1);
    if (number.digits.empty())
        return {"1", number.exponent + 1};
    // The last digit left is no 9, so the increment stays within the digits.
    ++number.digits.back();
    return number;
}

// `first` may be negative, which yields the zeros between the point and the first digit. A `count`
// of 0 or less gives an empty run.
std::string digitRun(const Decimal& number, int first, int count) {
    std::string run;
    for (int i = 0; i < count; ++i)
        run += number.digit(first + i);
    return run;
}

std::string asterisks(int width) {
    return std::string(std::max(width, 0), '*');
}

/// Sign and `body` right-aligned. A body that begins with the point gets a zero in front where there is room.
std::string inField(bool negative, const std::string& body, int width) {
    const std::string sign = negative ? "-" : "";
    // A lone point has no digit at all, so it gets its zero even where that makes the text too
    // wide. Otherwise the zero gives way: 0.5 with two decimals is ".50" in width 3 and "0.50" in
    // width 4.
    const bool zero = body == "." || (body.starts_with('.') && std::ssize(sign) + std::ssize(body) < width);
    const std::string text = sign + (zero ? "0" : "") + body;
    return std::ssize(text) > width ? asterisks(width) : rightAligned(text, width);
}

std::string withLeadingZeros(unsigned long long value, int minDigits) {
    // Zero with `minDigits` 0 has no digits, so the integer field comes out blank.
    const std::string digits = value == 0 && minDigits == 0 ? "" : std::to_string(value);
    return std::string(std::max<std::ptrdiff_t>(minDigits - std::ssize(digits), 0), '0') + digits;
}

std::string withoutBlanks(std::string_view field) {
    std::string text(field);
    std::erase(text, ' ');
    return text;
}

/// `text` without the plus sign in front, which `std::from_chars` does not know.
std::string_view withoutPlus(std::string_view text) {
    // "+-5" keeps its plus so that `std::from_chars` rejects it; without the second test it would
    // be read as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// Succeeds only if the number uses up the whole text. Empty text, trailing characters and values
// out of range give no result.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// "E+03". A third digit takes the letter's place.
std::string powerOfTen(int exponent) {
    // Two or three digits both lead to four characters, the width that `formatGeneral` sets aside.
    // The exponent of a double has at most three digits.
    const std::string digits = withLeadingZeros(std::abs(exponent), 2);
    return std::string(digits.size() == 2 ? "E" : "") + (exponent < 0 ? '-' : '+') + digits;
}

} // namespace

std::string formatInteger(long long value, int width, int minDigits) {
    // Negating as unsigned also gives the right magnitude for the smallest `long long`, which has
    // no positive counterpart.
    const auto bits = static_cast<unsigned long long>(value);
    return inField(value < 0, withLeadingZeros(value < 0 ? 0 - bits : bits, minDigits), width);
}

std::string formatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value))
        return asterisks(width);
    const Decimal exact = toDecimal(value);
    // The number of digits to keep counts from the first significant digit, so the whole places
    // are added to the decimals. 0.125 with two decimals has exponent 0, keeps 12, sees the 5 and
    // becomes 0.13.
    const Decimal number = rounded(exact, exact.exponent + decimals);
    const std::string body = digitRun(number, 0, number.exponent) + '.' + digitRun(number, number.exponent, decimals);
    // A negative value that rounds to nothing loses its sign: -0.004 with two decimals gives 0.00.
    return inField(value < 0 && !number.digits.empty(), body, width);
}

std::string formatExponent(double value, int width, int digits) {
    if (!std::isfinite(value) || digits < 1)
        return asterisks(width);
    // The digits stand directly behind the point, so the exponent is used unchanged: 1234 with
    // four digits is .1234E+04.
    const Decimal number = rounded(toDecimal(value), digits);
    return inField(value < 0, '.' + digitRun(number, 0, digits) + powerOfTen(number.exponent), width);
}

std::string formatScientific(double value, int width, int decimals) {
    if (!std::isfinite(value))
        return asterisks(width);
    const Decimal number = rounded(toDecimal(value), decimals + 1);
    const std::string mantissa = digitRun(number, 0, 1) + '.' + digitRun(number, 1, decimals);
    // One digit stands before the point, which lowers the exponent by one. Zero is set apart
    // because its exponent of 0 would otherwise print as -01.
    return inField(value < 0, mantissa + powerOfTen(value == 0 ? 0 : number.exponent - 1), width);
}

std::string formatGeneral(double value, int width, int digits) {
    constexpr int exponentWidth = 4; // the fixed form leaves the exponent's columns blank
    if (!std::isfinite(value) || digits < 1 || width <= exponentWidth)
        return asterisks(width);
    // Rounding comes first because a carry can add a whole place. 9.996 with three digits becomes
    // 10.0: two whole digits, hence one decimal. The unrounded exponent would give 10.00, one
    // digit too many.
    const int wholeDigits = value == 0 ? 1 : rounded(toDecimal(value), digits).exponent;
    if (wholeDigits < 0 || wholeDigits > digits)
        return formatExponent(value, width, digits);
    const std::string fixed = formatFixed(value, width - exponentWidth, digits - wholeDigits);
    // An overflow of the narrower fixed field is widened to asterisks over all columns, not padded
    // with blanks.
    return fixed.starts_with('*') ? asterisks(width) : padded(fixed, width);
}

std::optional<int> parseInteger(std::string_view text) {
    return wholeNumber<int>(withoutPlus(trim(text)));
}

std::optional<double> parseReal(std::string_view text) {
    std::string number = lowerCase(withoutPlus(trim(text)));
    // Keeps out words such as "inf" and "nan", which `std::from_chars` would accept.
    if (number.find_first_not_of("0123456789.+-ed") != std::string::npos)
        return std::nullopt;
    std::ranges::replace(number, 'd', 'e');
    // An exponent may come without its letter, as `powerOfTen` writes it for three digits:
    // ".1+101" becomes ".1e+101". The search starts at 1 to pass over the number's own sign.
    if (const auto sign = number.find_first_of("+-", 1); sign != std::string::npos && number[sign - 1] != 'e')
        number.insert(sign, "e");
    return wholeNumber<double>(number);
}

// Stricter than `parseReal` about form, but a decimal comma is allowed. The text is scanned as
// sign, digits, point, digits and exponent, so "1.5-3" without the letter is refused.
std::optional<double> parseTypedNumber(std::string_view text) {
    std::string number = lowerCase(trim(text));
    std::ranges::replace(number, ',', '.');
    std::ranges::replace(number, 'd', 'e');
    std::size_t at = 0;
    const auto skipSign = [&] { at += at < number.size() && (number[at] == '+' || number[at] == '-') ? 1 : 0; };
    const auto skipDigits = [&] {
        const std::size_t from = at;
        while (at < number.size() && number[at] >= '0' && number[at] <= '9')
            ++at;
        return at - from;
    };
    skipSign();
    // Digits on both sides of the point are counted together: "5." and ".5" pass, a lone point
    // does not.
    std::size_t digits = skipDigits();
    if (at < number.size() && number[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits > 0 && at < number.size() && number[at] == 'e') {
        ++at;
        skipSign();
        // An exponent letter without digits behind it resets the count, which makes the whole text
        // invalid.
        digits = skipDigits() > 0 ? digits : 0;
    }
    return digits > 0 && at == number.size() ? wholeNumber<double>(withoutPlus(number)) : std::nullopt;
}

std::optional<int> readIntegerField(std::string_view field) {
    // Blanks inside the field are dropped too, so "1 2" reads as 12.
    return isBlank(field) ? 0 : parseInteger(withoutBlanks(field));
}

std::optional<double> readRealField(std::string_view field, int decimals) {
    std::optional<double> value = isBlank(field) ? 0.0 : parseReal(withoutBlanks(field));
    // Without a written point the last `decimals` digits count as the fraction: "1234" with 2 is
    // 12.34.
    if (value && field.find('.') == std::string_view::npos)
        *value /= std::pow(10.0, decimals);
    return value;
}

std::optional<std::vector<double>> readFree(std::string_view line, int count) {
    std::string separated(line);
    // Commas act as blanks, so two in a row do not make an empty value. `fields` points into
    // `separated`, which must outlive it.
    std::ranges::replace(separated, ',', ' ');
    const std::vector<std::string_view> fields = words(separated);
    // Too few fields fail, while those beyond `count` are ignored unread.
    if (std::ssize(fields) < count)
        return std::nullopt;
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        const std::optional<double> value = parseReal(fields[i]);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

} // namespace vx
