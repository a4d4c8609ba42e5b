// Numbers into edit masks.
#include "base/edit_mask.h"

#include "base/format.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

std::string wholeNumber(float value, int width) {
    // Beyond this the conversion to an integer is not defined.
    constexpr float limit = 1.0e18F;
    return std::fabs(value) < limit ? formatInteger(static_cast<long long>(value), width) : std::string(width, '*');
}

} // namespace

std::string Susing(std::string_view code) {
    // A place past the end gives -1, which the check below refuses. Other characters than digits
    // give values outside 0 to 9 and fail there too.
    const auto digit = [&](std::size_t index) { return index < code.size() ? code[index] - '0' : -1; };
    const int width = digit(1);
    const int decimals = digit(3);
    // `decimals` must be below `width` to leave a place for the point: "f7.2" puts it at index 7 -
    // 2 - 1 = 4.
    if (width < 1 || width > 9 || decimals < 0 || decimals >= width)
        throw FormatError("Ungültiges Zahlenformat \"" + std::string(code) + "\"");
    std::string mask(width, '#');
    if (decimals > 0)
        mask[width - decimals - 1] = '.';
    return mask;
}

std::string Using(std::string_view text, float value) {
    std::string result(text);
    const std::size_t start = text.find('#');
    if (start == std::string_view::npos)
        return result;
    // The mask is the unbroken run of '#' and '.' from the first '#', so a full stop directly
    // behind it counts as part of it. In "b = ###.## m" the width is 6, with 2 decimals.
    const std::string_view mask = text.substr(start, text.find_first_not_of("#.", start) - start);
    const int width = static_cast<int>(mask.size());
    const std::size_t point = mask.find('.');
    const std::string number =
        point == std::string_view::npos
            ? wholeNumber(value, width)
            : formatFixed(value, width, static_cast<int>(std::count(mask.begin() + point, mask.end(), '#')));
    return result.replace(start, mask.size(), number);
}

} // namespace vx
