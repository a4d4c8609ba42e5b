// The format of a numeric field: how a value is shown, and what a typed text is worth.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

class NumberFormat {
public:
    /// "I5", "F6.2" or "E12.4" in either case; "f5.0" is "I5". Throws `Error` for anything else.
    explicit NumberFormat(std::string_view text);

    int width() const { return width_; }
    bool isInteger() const { return kind_ == Kind::Integer; }

    /// The field's text for `value`; asterisks when it does not fit.
    std::string show(float value) const;
    /// The number in a field's text, rounded to the format's digits. Nothing when it is none, does not fit, or is no
    /// whole number in a whole-number field. Blanks are ignored, and a blank field is 0.
    std::optional<float> read(std::string_view text) const;
    /// Why `read` finds nothing in `text`: a German sentence that names the form which the field takes.
    std::string refusal(std::string_view text) const;
    /// The field's text for a pasted text, if that is a number; a comma is a decimal point.
    std::optional<std::string> paste(std::string text) const;
    /// The character that a typed one stands for in this field, if it is allowed.
    std::optional<char> Chknum(char typed, bool yesNo) const;

private:
    enum class Kind { Integer, Fixed, Exponent };

    std::string write(double value) const;
    /// The number in a field's text, before it is rounded to the format; see `read`.
    std::optional<double> typedValue(std::string_view text) const;

    Kind kind_ = Kind::Integer;
    int width_ = 0;
    int decimals_ = 0;
};

} // namespace vx
