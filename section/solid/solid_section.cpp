// Material codes and the values that are derived from a part's dimensions.
#include "section/solid/solid_section.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr std::array<std::string_view, 4> materialCodes{"BET ", "SPAN", "BEW ", "LOCH"};

/// The most that two digits hold.
constexpr float maxCornerCount = 99;

} // namespace

std::string_view materialCode(Material material) {
    return materialCodes.at(static_cast<std::size_t>(material) - 1);
}

std::optional<Material> materialOf(std::string_view code) {
    const auto* const found = std::ranges::find(materialCodes, code);
    if (found == materialCodes.end())
        return std::nullopt;
    return static_cast<Material>(found - materialCodes.begin() + 1);
}

int SolidPart::cornerCount() const {
    const float count = std::round(dimension(1));
    return count > 0 ? static_cast<int>(std::min(count, maxCornerCount)) : 0;
}

compute::PolygonTop SolidPart::polygonTop() const {
    return std::round(dimension(3)) == 0 ? compute::PolygonTop::Edge : compute::PolygonTop::Corner;
}

} // namespace vx
