// The format interpreter: numbers and texts in fixed columns, under a format text given at run time.
//
// A format is a parenthesised list of items, in upper or lower case; what follows the closing parenthesis is ignored.
//
//   Iw Iw.m   integer, with at least m digits      A Aw   text               nX    n blanks
//   Fw.d      fixed point                          'text' "text" literal     /     new line
//   Ew.d      exponent form, 0.2E+03               n(...) nI5 repetition     :     stop if no value is left
//   ESw.d     scientific form, 2.0E+02             Gw.d   F or E by magnitude, d digits
//
// When the values outlast the format, it starts again at its last outer group on a new line. Halves round away from
// zero. A number that does not fit, or is not finite, gives asterisks. Nothing here depends on the locale.
#pragma once

#include "base/error.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx {

/// A malformed format, a value of the wrong type for its item, or a field that holds no number.
class VX_EXPORT FormatError : public DataError {
public:
    using DataError::DataError;
};

/// An integer for I, a real for F, E and G, a text for A.
class FormatValue {
public:
    FormatValue(std::integral auto value) : value_(static_cast<long long>(value)) {}
    FormatValue(std::floating_point auto value) : value_(static_cast<double>(value)) {}
    FormatValue(char character) : value_(std::string(1, character)) {}
    template <std::convertible_to<std::string_view> Text>
    FormatValue(const Text& text) : value_(std::string(std::string_view(text))) {}

    /// Each throws `FormatError` when the value is of another type.
    long long integer() const;
    double real() const;
    const std::string& text() const;

    bool operator==(const FormatValue&) const = default;

private:
    std::variant<long long, double, std::string> value_;
};

using FormatValues = std::vector<FormatValue>;

/// What to do with a number that does not fit its field.
enum class Overflow { Asterisks, Throw };

/// The lines that `values` give under `format`. Output stops at the first item that has no value left.
std::vector<std::string> formatLines(std::string_view format, const FormatValues& values,
                                     Overflow overflow = Overflow::Asterisks);

/// As `formatLines`, for output of one line; more than one is a `FormatError`.
std::string formatLine(std::string_view format, const FormatValues& values, Overflow overflow = Overflow::Asterisks);

/// `formatted("(I3,1X,F8.3)", count, length)`
template <typename... Values>
std::string formatted(std::string_view format, const Values&... values) {
    return formatLine(format, FormatValues{FormatValue(values)...});
}

/// The items Iw.m, Fw.d, Ew.d, ESw.d and Gw.d on their own.
std::string formatInteger(long long value, int width, int minDigits = 1);
std::string formatFixed(double value, int width, int decimals);
std::string formatExponent(double value, int width, int digits);
std::string formatScientific(double value, int width, int decimals);
std::string formatGeneral(double value, int width, int digits);

/// Reads `count` values from `lines` under `format`. A short line counts as padded with blanks.
FormatValues readFormatted(std::string_view format, const std::vector<std::string>& lines, int count);

/// Reads one value for each item of `format` from `line`.
FormatValues readFormatted(std::string_view format, std::string_view line);

/// The number in a fixed field: blanks are ignored and an empty field is 0. Nothing when it holds anything else.
std::optional<int> readIntegerField(std::string_view field);

/// As `readIntegerField`. Without a decimal point, the last `decimals` digits are the fraction.
std::optional<double> readRealField(std::string_view field, int decimals = 0);

/// The one number that `text` holds between blanks: "-12". Nothing for any other text, or a number out of range.
std::optional<int> parseInteger(std::string_view text);

/// As `parseInteger`: "1.5", "-.5", "24.", "1e3", "1D-3", "1.5+3". The result is always finite.
std::optional<double> parseReal(std::string_view text);

/// A number as a person writes it, between blanks: a sign, digits with one decimal point or comma, and an exponent
/// only after E or D ("1,5", "-0.5D3"). Unlike `parseReal`, "1-2" is no number: a slip must not read as 0.01.
std::optional<double> parseTypedNumber(std::string_view text);

/// Free format: the first `count` numbers of `line`, between blanks or commas. Nothing when there are fewer.
std::optional<std::vector<double>> readFree(std::string_view line, int count);

} // namespace vx
