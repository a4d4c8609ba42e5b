// The pictures of a thin-walled section: y, z and the unit warping along the plates, each beside its static moment.
#include "base/small_numbers.h"
#include "programs/results/pictures/centre_lines.h"
#include "programs/results/pictures/picture_frame.h"
#include "section/thinwall/listing.h"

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

/// A quantity that is linear along each plate, and its static moment.
struct Quantity {
    double resultPlate::*atStart;
    double resultPlate::*atEnd;
    double resultPlate::*momentAtStart;
    double sign; ///< -1 for z, whose diagram shows the height above the centroid
    int power;   ///< of a length, in its unit
    std::size_t headingLength;
};

constexpr Quantity quantities[] = {
    {&resultPlate::y0, &resultPlate::y1, &resultPlate::sz0, 1, 1, 50},
    {&resultPlate::z0, &resultPlate::z1, &resultPlate::sy0, -1, 1, 50},
    {&resultPlate::omega0, &resultPlate::omega1, &resultPlate::somega0, 1, 2, 59},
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

double valueAt(const Quantity& quantity, const resultPlate& plate, double share) {
    return std::lerp(plate.*quantity.atStart, plate.*quantity.atEnd, share);
}

double momentAt(const Quantity& quantity, const resultPlate& plate, double share) {
    const double gain = plate.thickness * plate.width * share * valueAt(quantity, plate, share / 2);
    return plate.*quantity.momentAtStart + (plate.direction == 0 ? gain : -gain);
}

/// Makes the diagrams of one section.
class PlateDiagrams {
public:
    explicit PlateDiagrams(const kernel::SectionResult& section)
        : plates_(centredPlates(section)), extent_{{section.Ymin, section.Zmin}, {section.Ymax, section.Zmax}},
          size_(std::max(extent_.width(), extent_.height() / 2)) {
        const double farthest = greatestAtEnds(quantities[0]);
        stripWidth_ = std::max(farthest, size_ / 4) / 3;
    }

    /// The length that the ordinates are measured by: the width, unless the section is very slender.
    double size() const { return size_; }

    PictureLayout layout() const {
        const double width = extent_.width();
        const double height = extent_.height();
        const bool upright = height - width > 1e-6;
        const double distance = upright ? 3.2 * height - 2 * width : 2 * width;
        return {.window = {extent_.min - Point{width, height} / 2, {width + distance, extent_.max.z + height / 2}},
                .rightCentre = distance,
                .descent = upright ? 1 : 0.5};
    }

    double greatestAtEnds(const Quantity& quantity) const {
        double greatest = 0;
        for (const resultPlate& plate : plates_)
            greatest = std::max({greatest, std::abs(plate.*quantity.atStart), std::abs(plate.*quantity.atEnd)});
        return greatest;
    }

    Diagram platesAlone() const {
        Diagram diagram;
        for (const resultPlate& plate : plates_)
            diagram.lines.push_back({plateStroke, {startOf(plate), endOf(plate)}});
        return diagram;
    }

    /// Bands of strips whose greatest ordinate is `reach` long. `factor` turns a value into the heading's unit.
    Diagram strips(const Course& course, double reach, double factor) const {
        double greatest = 0;
        forEachStrip([&](const resultPlate& plate, double from, double to) {
            greatest = std::max({greatest, std::abs(course.value(plate, from)), std::abs(course.value(plate, to))});
        });
        const double scale = greatest > 0 ? reach / greatest : 0;
        const double barValue = Sxva_leadDigit(greatest / 2);
        Diagram diagram{.bar = ScaleBar{{barValue * scale, 0}, barValue * factor}};
        forEachStrip([&](const resultPlate& plate, double from, double to) {
            const auto at = [&](double share) { return startOf(plate) + (endOf(plate) - startOf(plate)) * share; };
            const Point perValue = course.side(plate) * scale;
            diagram.addBand(at(from), at(to), perValue * course.value(plate, from), perValue * course.value(plate, to));
        });
        std::ranges::move(platesAlone().lines, std::back_inserter(diagram.lines));
        return diagram;
    }

private:
    /// Calls `visit` with every plate that has material, and the shares of its length between which a strip lies.
    void forEachStrip(const std::function<void(const resultPlate&, double, double)>& visit) const {
        constexpr double mostStrips = 50;
        for (const resultPlate& plate : plates_) {
            if (std::abs(plate.thickness) < realTolerance)
                continue;
            const double count = std::min(mostStrips, std::round(plate.width / stripWidth_) + 1);
            for (int strip = 0; strip < count; ++strip)
                visit(plate, strip / count, (strip + 1) / count);
        }
    }

    Plates plates_;
    Box extent_;
    double size_;
    double stripWidth_;
};

/// The diagrams of a quantity and of its static moment.
std::vector<Diagram> diagramsOf(const PlateDiagrams& diagrams, const Quantity& quantity, LengthUnit unit) {
    // Across a single plate, what is left of a coordinate is rounding.
    const double weight = &quantity == &warping || diagrams.greatestAtEnds(quantity) >= realTolerance ? 1 : 0;
    const auto value = [&](const resultPlate& plate, double share) {
        return weight * quantity.sign * valueAt(quantity, plate, share);
    };
    const auto moment = [&](const resultPlate& plate, double share) {
        return weight * momentAt(quantity, plate, share);
    };
    const double factor = lengthFactor(unit);
    return {diagrams.strips({value, lowerSide}, diagrams.size() / 5, std::pow(factor, quantity.power)),
            diagrams.strips({moment, rightOfFlow}, diagrams.size() / 4, std::pow(factor, quantity.power + 2))};
}

} // namespace

void Sxva_du(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results) {
    const kernel::SectionResult& section = *results.thin;
    if (section.plates.empty())
        return;
    const CurrentMask mask = loadMask(thinListMasks, picturesMask);
    const PlateDiagrams diagrams(section);
    const LengthUnit unit = input.options.lengthUnit();
    resultPicture picture{.headingKind = HeadingKind::Record, .size = pictureSize, .layout = diagrams.layout()};

    for (int index = 0; const Quantity& quantity : quantities) {
        if (&quantity == &warping && diagrams.greatestAtEnds(warping) == 0)
            break;
        showProgress(output, mask, actionLine, firstDetailLine + index);
        picture.heading = mask.msktxt(3 * index++ + static_cast<int>(unit)).substr(0, quantity.headingLength);
        picture.diagrams = diagramsOf(diagrams, quantity, unit);
        if (compute::lacksShearFlow(section)) {
            picture.diagrams.back() = diagrams.platesAlone();
            picture.diagrams.back().remark = trimRight(mask.msktxt(notComputedLine));
        }
        printPicture(output, picture);
    }
}

} // namespace vx
