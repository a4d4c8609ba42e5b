// The pictures of a thin-walled section: y, z and the unit warping along the plates, each beside its static moment.
#include "base/small_numbers.h"
#include "programs/results/pictures/centre_lines.h"
#include "programs/results/pictures/picture_frame.h"
#include "section/thinwall/listing.h"

#include <array>
#include <limits>

namespace vx {
namespace {

using compute::endOf;
using compute::startOf;
using Plates = std::vector<resultPlate>;

constexpr PictureSize pictureSize{0, 25, 27};

constexpr int picturesMask = 23;
// Lines of the mask: three headings for each picture, one for each length unit; then these.
constexpr int actionLine = 10;
constexpr int firstDetailLine = 11;
constexpr int notComputedLine = 14;

/// A greatest value below this gives its diagram no scale.
constexpr double negligibleValue = 1e-20;

/// A quantity that is linear along each plate, and its static moment.
struct Quantity {
    double resultPlate::*atStart;
    double resultPlate::*atEnd;
    double resultPlate::*momentAtStart;
    double resultPlate::*momentAtEnd;
    double sign; ///< -1 for z, whose diagram shows the height above the centroid
    int power;   ///< of a length, in its unit
    std::size_t headingLength;
};

constexpr Quantity quantities[] = {
    {&resultPlate::y0, &resultPlate::y1, &resultPlate::sz0, &resultPlate::sz1, 1, 1, 50},
    {&resultPlate::z0, &resultPlate::z1, &resultPlate::sy0, &resultPlate::sy1, -1, 1, 50},
    {&resultPlate::omega0, &resultPlate::omega1, &resultPlate::somega0, &resultPlate::somega1, 1, 2, 59},
};
constexpr const Quantity& warping = quantities[2];

/// The value at a share of a plate's length, and the unit vector along which a positive one is laid off.
struct Course {
    std::function<double(const resultPlate&, double share)> value;
    Point (*side)(const resultPlate&);
};

/// The normal at the right hand of whoever runs from end 0 to end 1.
Point rightHandSide(const resultPlate& plate) {
    const Point run = endOf(plate) - startOf(plate);
    return run == Point{} ? Point{} : Point{-run.z, run.y} / length(run);
}

/// The normal that points rather down and to the right.
Point lowerSide(const resultPlate& plate) {
    const Point normal = rightHandSide(plate);
    // Weighted unevenly, so that rounding cannot decide at 45 degrees.
    return dot(normal, {1, 1.01}) > 0 ? normal : -normal;
}

Point rightOfFlow(const resultPlate& plate) {
    return plate.direction == 0 ? rightHandSide(plate) : -rightHandSide(plate);
}

Point pointAt(const resultPlate& plate, double share) {
    return startOf(plate) + (endOf(plate) - startOf(plate)) * share;
}

double valueAt(const Quantity& quantity, const resultPlate& plate, double share) {
    return std::lerp(plate.*quantity.atStart, plate.*quantity.atEnd, share);
}

double momentAt(const Quantity& quantity, const resultPlate& plate, double share) {
    const double gain = plate.thickness * plate.width * share * valueAt(quantity, plate, share / 2);
    return plate.*quantity.momentAtStart + (plate.direction == 0 ? gain : -gain);
}

/// The window as the page shows it: widened about its centre to the shape of the page.
Box shownWindow(const Box& window) {
    constexpr double pageShape = plotPageWidth / plotPageHeight;
    Point size{window.width(), window.height()};
    if (size.y < pageShape * size.z)
        size.y = pageShape * size.z;
    else
        size.z = size.y / pageShape;
    return {window.centre() - size / 2, window.centre() + size / 2};
}

/// Makes the diagrams of one section.
class PlateDiagrams {
public:
    explicit PlateDiagrams(const kernel::SectionResult& section)
        : plates_(centredPlates(section)), extent_{{section.Ymin, section.Zmin}, {section.Ymax, section.Zmax}},
          stripWidth_(stripWidth()) {}

    /// Of the extreme fibres.
    double width() const { return extent_.width(); }
    double height() const { return extent_.height(); }

    /// `leftReach` is how far the left diagram's greatest value at a plate's end reaches from the plate.
    PictureLayout layout(double leftReach) const {
        const double width = extent_.width();
        const double height = extent_.height();
        // Below the centroid by the height of an upright section, else by twice it, or further if the left
        // diagram reaches further.
        const double barDepth = upright() ? height : std::max(2 * height, leftReach);
        return {.window = window(),
                .rightCentre = distance(),
                .descent = upright() ? 1 : 0.5,
                .barStarts = std::array{Point{-width / 2, barDepth}, Point{distance() - width / 2, barDepth}}};
    }

    /// The room of each copy, from its centroid: its side of the picture, up to halfway to the other copy.
    std::array<Box, 2> frames() const {
        const Box shown = shownWindow(window());
        const double between = (extent_.min.y + extent_.max.y + distance()) / 2;
        return {Box{shown.min, {between, shown.max.z}},
                Box{{between - distance(), shown.min.z}, {shown.max.y - distance(), shown.max.z}}};
    }

    double greatestAtEnds(double resultPlate::*atStart, double resultPlate::*atEnd) const {
        double greatest = 0;
        for (const resultPlate& plate : plates_)
            greatest = std::max({greatest, std::abs(plate.*atStart), std::abs(plate.*atEnd)});
        return greatest;
    }

    Diagram platesAlone() const {
        Diagram diagram;
        for (const resultPlate& plate : plates_)
            diagram.lines.push_back({plateStroke, {startOf(plate), endOf(plate)}});
        return diagram;
    }

    /// Bands of strips whose greatest ordinate at a plate's end, that of the value `greatest`, is `reach` long. Where
    /// that would carry them out of `frame`, the greatest value anywhere along the plates gets that reach instead, and
    /// less if they need it. `factor` turns a value into the heading's unit.
    Diagram strips(const Course& course, double reach, double greatest, double factor, const Box& frame) const {
        const auto scaleFor = [&](double value) { return value < negligibleValue ? 0 : reach / value; };
        double scale = scaleFor(greatest);
        double fitting = std::numeric_limits<double>::infinity();
        double greatestAnywhere = 0;
        forEachStripEnd(course, [&](Point base, Point ordinate, double value) {
            fitting = std::min(fitting, roomFor(base, ordinate, frame));
            greatestAnywhere = std::max(greatestAnywhere, std::abs(value));
        });
        if (scale > fitting) {
            greatest = greatestAnywhere;
            scale = std::min(scaleFor(greatest), fitting);
        }
        const double barValue = Sxva_leadDigit(greatest / 2);
        Diagram diagram{.bar = ScaleBar{{barValue * scale, 0}, barValue * factor}};
        forEachStrip([&](const resultPlate& plate, double from, double to) {
            const Point perValue = course.side(plate) * scale;
            diagram.addBand(pointAt(plate, from), pointAt(plate, to), perValue * course.value(plate, from),
                            perValue * course.value(plate, to));
        });
        std::ranges::move(platesAlone().lines, std::back_inserter(diagram.lines));
        return diagram;
    }

private:
    /// A third of the greatest |y| at the plates' ends, or of the greatest |z| when they all lie on the z axis.
    double stripWidth() const {
        const double farthest = greatestAtEnds(&resultPlate::y0, &resultPlate::y1);
        return (farthest < realTolerance ? greatestAtEnds(&resultPlate::z0, &resultPlate::z1) : farthest) / 3;
    }

    bool upright() const { return extent_.height() - extent_.width() > 1e-6; }

    /// Of the right copy's centroid from the left one's.
    double distance() const { return upright() ? 3.2 * extent_.height() - 2 * extent_.width() : 2 * extent_.width(); }

    Box window() const {
        const Point size{extent_.width(), extent_.height()};
        return {extent_.min - size / 2, {size.y + distance(), extent_.max.z + size.z / 2}};
    }

    /// The greatest scale at which the ordinate `perScale` from `base` ends inside `frame`.
    static double roomFor(Point base, Point perScale, const Box& frame) {
        double room = std::numeric_limits<double>::infinity();
        for (const auto axis : {&Point::y, &Point::z}) {
            if (perScale.*axis > 0)
                room = std::min(room, (frame.max.*axis - base.*axis) / perScale.*axis);
            else if (perScale.*axis < 0)
                room = std::min(room, (frame.min.*axis - base.*axis) / perScale.*axis);
        }
        return std::max(room, 0.0);
    }

    /// Calls `visit` with every plate that has material, and the shares of its length between which a strip lies.
    void forEachStrip(const std::function<void(const resultPlate&, double, double)>& visit) const {
        for (const resultPlate& plate : plates_) {
            if (std::abs(plate.thickness) < realTolerance)
                continue;
            // Plates of no length get one strip.
            const double count = stripWidth_ < realTolerance ? 1 : std::round(plate.width / stripWidth_) + 1;
            for (int strip = 0; strip < count; ++strip)
                visit(plate, strip / count, (strip + 1) / count);
        }
    }

    /// Calls `visit` with the base of every ordinate, the ordinate of a unit scale, and its value.
    void forEachStripEnd(const Course& course, const std::function<void(Point, Point, double)>& visit) const {
        forEachStrip([&](const resultPlate& plate, double from, double to) {
            for (const double share : {from, to}) {
                const double value = course.value(plate, share);
                visit(pointAt(plate, share), course.side(plate) * value, value);
            }
        });
    }

    Plates plates_;
    Box extent_;
    double stripWidth_;
};

/// Sets the diagrams of a quantity and of its static moment, and where their scale bars stand. The values at the
/// plates' ends set the scales: the greatest coordinate gets a fifth of the section's width, the greatest static
/// moment a quarter.
void setDiagrams(resultPicture& picture, const PlateDiagrams& diagrams, const Quantity& quantity, LengthUnit unit) {
    const bool warps = &quantity == &warping;
    const double atEnds = diagrams.greatestAtEnds(quantity.atStart, quantity.atEnd);
    // Across a single plate, what is left of a coordinate is rounding.
    const double weight = warps || atEnds >= realTolerance ? 1 : 0;
    const auto value = [&](const resultPlate& plate, double share) {
        return weight * quantity.sign * valueAt(quantity, plate, share);
    };
    const auto moment = [&](const resultPlate& plate, double share) {
        return weight * momentAt(quantity, plate, share);
    };
    const double greatestValue = weight * atEnds;
    double greatestMoment = weight * diagrams.greatestAtEnds(quantity.momentAtStart, quantity.momentAtEnd);
    if (!warps && greatestMoment < negligibleValue)
        greatestMoment = diagrams.height() * diagrams.height() * diagrams.width() / 25;

    const double factor = lengthFactor(unit);
    const auto [left, right] = diagrams.frames();
    const double valueReach = diagrams.width() / 5;
    picture.layout = diagrams.layout(greatestValue < negligibleValue ? 0 : valueReach);
    picture.diagrams = {
        diagrams.strips({value, lowerSide}, valueReach, greatestValue, std::pow(factor, quantity.power), left),
        diagrams.strips({moment, rightOfFlow}, diagrams.width() / 4, greatestMoment,
                        std::pow(factor, quantity.power + 2), right)};
}

} // namespace

void Sxva_du(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results) {
    const kernel::SectionResult& section = *results.thin;
    if (section.plates.empty())
        return;
    const CurrentMask mask = loadMask(thinListMasks, picturesMask);
    const PlateDiagrams diagrams(section);
    const LengthUnit unit = input.options.lengthUnit();
    resultPicture picture{.headingKind = HeadingKind::Record, .size = pictureSize};

    for (int index = 0; const Quantity& quantity : quantities) {
        if (&quantity == &warping &&
            std::max(diagrams.greatestAtEnds(warping.atStart, warping.atEnd),
                     diagrams.greatestAtEnds(warping.momentAtStart, warping.momentAtEnd)) < negligibleValue)
            break;
        showProgress(output, mask, actionLine, firstDetailLine + index);
        picture.heading = mask.msktxt(3 * index++ + static_cast<int>(unit)).substr(0, quantity.headingLength);
        setDiagrams(picture, diagrams, quantity, unit);
        if (compute::lacksShearFlow(section)) {
            picture.diagrams.back() = diagrams.platesAlone();
            picture.diagrams.back().remark = trimRight(mask.msktxt(notComputedLine));
        }
        printPicture(output, picture);
    }
}

} // namespace vx
