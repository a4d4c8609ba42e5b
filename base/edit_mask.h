// Edit masks such as "###.##": places in a text that take a number.
#pragma once

#include <string>
#include <string_view>

namespace vx {

/// The edit mask of a code such as "f7.2": "####.##". Without decimals it has no point.
std::string Susing(std::string_view code);

/// `text` with `value` in place of its first edit mask: rounded where the mask has a point, else cut toward zero;
/// asterisks when it does not fit. (`using` itself is a keyword.)
std::string Using(std::string_view text, float value);

} // namespace vx
