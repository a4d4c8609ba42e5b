// What one copy of the section shows in a picture of results: plain lines in section coordinates, measured from the
// centroid, and the bar that gives their scale.
#pragma once

#include "base/geometry.h"
#include "framework/screen/colour.h"

#include <optional>
#include <string>
#include <vector>

namespace vx {

struct Stroke {
    Colour colour = Colour::Text;
    int pen = 1;
    bool operator==(const Stroke&) const = default;
};

constexpr Stroke ordinateStroke{Colour::FieldEntered, 1};
/// The net that joins the tips of ordinates, and the grid on which they stand.
constexpr Stroke tipStroke{Colour::FieldEntered, 2};
constexpr Stroke gridStroke{Colour::PanelFace, 1};
constexpr Stroke plateStroke{Colour::BevelDark, 4};

struct DiagramLine {
    Stroke stroke;
    Polygon points;
};

struct ScaleBar {
    Point run;        ///< the ordinate of `value`
    double value = 0; ///< in the unit that the heading names
};

struct Diagram {
    std::vector<DiagramLine> lines;
    std::optional<ScaleBar> bar;
    std::string remark; ///< DOS text; says what the diagram lacks

    /// The quadrilateral between the base line from `from` to `to` and the tips of the ordinates at its ends.
    void addBand(Point from, Point to, Point fromOrdinate, Point toOrdinate);
    Box extent() const;
};

/// `x`, which is not negative, rounded to one significant digit.
double Sxva_leadDigit(double x);

/// The share of an ordinate that goes along each axis when it is laid off at 45 degrees.
constexpr double slant = 0.707;

/// The scale of a stress diagram. Its ordinates slant: positive ones down to the right, negative ones up to the left.
class StressScale {
public:
    /// `greatest` is the stress that gets the ordinate r², with r = 0.6 times the larger side of `section`. Where it is
    /// negligible, the scale comes from the area of the picture's `window`.
    StressScale(double greatest, const Box& section, const Box& window);

    Point ordinate(double stress) const { return Point{slant, slant} * (perStress_ * stress); }
    /// About half the greatest stress, in MN/m².
    ScaleBar bar() const;

private:
    double greatest_;
    double perStress_;
};

} // namespace vx
