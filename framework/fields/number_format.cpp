// The format of a numeric field: how a value is shown, and what a typed text is worth.
#include "framework/fields/number_format.h"

#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {
namespace {

constexpr int maxWidth = 19;
constexpr std::size_t maxIntegerFormatLength = 3;
// The masks keep integers in 32 bits.
constexpr double maxInteger = 1e9;
// Smaller magnitudes read better without an exponent, as F10.3.
constexpr double exponentFrom = 100000;
constexpr int plainWidth = 10;
constexpr int plainDecimals = 3;

/// Rounded like a stored value; what a float cannot hold stays as it is, and overflows its field.
double singlePrecision(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : value;
}

/// The number that a field's text holds, before it is shown; see `read`.
std::optional<double> typedNumber(std::string_view text) {
    std::string number(text);
    std::erase(number, ' ');
    return number.empty() ? 0.0 : parseTypedNumber(number);
}

bool isWhole(double number) {
    return std::trunc(number) == number;
}

} // namespace

NumberFormat::NumberFormat(std::string_view text) {
    const std::string format = upperCase(trim(text));
    const char letter = format.empty() ? ' ' : format.front();
    if (letter == 'I' && format.size() > maxIntegerFormatLength)
        throw Error("*F*NUMEIN: NCH>3");

    const auto point = format.find('.');
    const auto width = parseInteger(format.substr(std::min<std::size_t>(1, format.size()), point - 1));
    const auto decimals = point == std::string::npos ? std::nullopt : parseInteger(format.substr(point + 1));
    const bool real = (letter == 'F' || letter == 'E') && decimals && *decimals >= 0;
    if (!width || *width < 1 || (letter != 'I' && !real))
        throw Error("NUMEIN: F/I-FMT");
    if (*width > maxWidth)
        throw Error("*F*NUMEIN: NFW>19");

    width_ = *width;
    decimals_ = decimals.value_or(0);
    kind_ = letter == 'E' ? Kind::Exponent : decimals_ > 0 ? Kind::Fixed : Kind::Integer;
}

std::string NumberFormat::write(double value) const {
    if (kind_ == Kind::Fixed)
        return formatFixed(value, width_, decimals_);
    if (kind_ == Kind::Exponent)
        return formatExponent(value, width_, decimals_);
    return std::abs(value) <= maxInteger ? formatInteger(std::llround(value), width_) : std::string(width_, '*');
}

std::string NumberFormat::show(float value) const {
    if (kind_ == Kind::Exponent && std::abs(value) < exponentFrom && width_ >= plainWidth)
        return padded(formatFixed(value, plainWidth, plainDecimals), width_);
    return write(value);
}

std::optional<double> NumberFormat::typedValue(std::string_view text) const {
    const auto typed = typedNumber(text);
    return typed && (!isInteger() || isWhole(*typed)) ? typed : std::nullopt;
}

std::optional<float> NumberFormat::read(std::string_view text) const {
    const auto typed = typedValue(text);
    const auto shown = typed ? readRealField(write(singlePrecision(*typed))) : std::nullopt;
    if (!shown || std::abs(*shown) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*shown);
}

std::string NumberFormat::refusal(std::string_view text) const {
    const auto typed = typedValue(text);
    if (!typed)
        return isInteger() ? "Ganze Zahl erwartet" : "Zahl erwartet, etwa 1,5 oder 2,5E-3";
    if (kind_ == Kind::Exponent)
        return "Die Zahl ist zu groß für dieses Feld";
    // A minus sign takes a column of the field.
    const bool negative = *typed < 0;
    constexpr int integerPlaces = 10; // see maxInteger
    const int columns = width_ - (negative ? 1 : 0);
    const int places = isInteger() ? std::min(columns, integerPlaces) : columns - decimals_ - 1;
    if (negative && places == 0 && !isInteger())
        return "Negative Zahl über -1 erwartet"; // as -.50
    if (negative && places < 1)
        return std::string(isInteger() ? "Ganze Zahl" : "Zahl") + " nicht kleiner als 0 erwartet";
    if (places < 1)
        return "Die Zahl ist zu groß für dieses Feld";
    const std::string count = places == 1 ? "1 Stelle" : std::to_string(places) + " Stellen";
    if (isInteger())
        return std::string(negative ? "Negative ganze Zahl" : "Ganze Zahl") + " mit höchstens " + count + " erwartet";
    // The status line has room for the shorter form only.
    if (negative)
        return "Negative Zahl: höchstens " + count + " vor dem Komma";
    return "Zahl mit höchstens " + count + " vor dem Komma erwartet";
}

std::optional<std::string> NumberFormat::paste(std::string text) const {
    const auto value = parseTypedNumber(text);
    if (!value)
        return std::nullopt;
    return write(singlePrecision(*value));
}

std::optional<char> NumberFormat::Chknum(char typed, bool yesNo) const {
    const auto isOneOf = [typed](std::string_view characters) { return characters.find(typed) != characters.npos; };
    if (yesNo)
        return isOneOf("1Jj") ? '1' : isOneOf("0Nn") ? std::optional('0') : std::nullopt;
    if (isOneOf("0123456789+-eE"))
        return typed;
    // Also in a whole-number field, which then refuses 2.5: dropped, the point would make it 25.
    if (isOneOf(".,"))
        return '.';
    return std::nullopt;
}

} // namespace vx
