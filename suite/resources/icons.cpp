// The icons of dlgpack, drawn from a table of cross-sections and one of tile colours.
#include "suite/resources/icons.h"

#include <cmath>

namespace vx {
namespace {

using window::Icon;

/// Whether the point, in pixels from the middle of the icon, lies in the section.
using Section = bool (*)(double x, double y);

bool inBox(double x, double y, double halfWidth, double halfHeight) {
    return std::abs(x) < halfWidth && std::abs(y) < halfHeight;
}

constexpr Section sections[] = {
    [](double x, double y) { return inBox(x, y, 9, 11) && (std::abs(x) < 2 || std::abs(y) > 7); }, // I
    [](double x, double y) { return inBox(x, y, 11, 10) && (std::abs(x) < 3 || y < -5); },         // T
    [](double x, double y) { return inBox(x, y, 7, 11) && (x < -3 || std::abs(y) > 7); },          // channel
    [](double x, double y) { return inBox(x, y, 9, 10) && (x < -5 || y > 6); },                    // angle
    [](double x, double y) { return inBox(x, y, 10, 11) && (std::abs(x) < 2 || (y * x > 0 && std::abs(y) > 7)); }, // Z
    [](double x, double y) { return inBox(x, y, 8, 11) && !inBox(x, y, 5, 8); },      // box
    [](double x, double y) { return std::hypot(x, y) < 11 && std::hypot(x, y) > 7; }, // ring
    [](double x, double y) { return inBox(x, y, 11, 3) || inBox(x, y, 3, 11); },      // cross
    [](double x, double y) { return inBox(x, y, 7, 11); },                            // rectangle
    [](double x, double y) { return std::hypot(x, y) < 10; },                         // circle
    [](double x, double y) { return inBox(x, y, 7 - y / 2.5, 9); }};                  // trapezium

// Standard colour numbers: navy, teal, dark red, green.
constexpr std::int8_t tileColours[] = {1, 3, 4, 2};
constexpr std::int8_t white = 15;

// The numbered groups, as ranges.
constexpr std::pair<int, int> groupRanges[] = {{125, 137}, {139, 156}, {159, 160},
                                               {162, 162}, {164, 170}, {defaultIconGroup, defaultIconGroup}};

// The two tables' lengths have no common factor, so 44 icons in a row all differ.
Icon drawIcon(std::size_t index) {
    constexpr double middle = (Icon::side - 1) / 2.0;
    constexpr double cornerRadius = 5;
    const auto intoCorner = [](double offset) { return std::max(0.0, std::abs(offset) - middle + cornerRadius); };
    Icon icon;
    for (int row = 0; row < Icon::side; ++row)
        for (int column = 0; column < Icon::side; ++column) {
            const double x = column - middle;
            const double y = row - middle;
            std::int8_t& pixel = icon.pixels[row * Icon::side + column];
            if (std::hypot(intoCorner(x), intoCorner(y)) > cornerRadius + 0.5)
                pixel = Icon::transparent;
            else
                pixel =
                    sections[index % std::size(sections)](x, y) ? white : tileColours[index % std::size(tileColours)];
        }
    return icon;
}

} // namespace

std::vector<IconResource> drawIcons() {
    std::vector<IconResource> icons;
    for (const auto& [first, last] : groupRanges)
        for (int group = first; group <= last; ++group)
            icons.push_back({group, {}, drawIcon(icons.size())});
    for (const std::string_view name : {"CHILDICON", "GRAPHICICON"})
        icons.push_back({0, name, drawIcon(icons.size())});
    return icons;
}

} // namespace vx
