// Prints the parts of a solid section, shape by shape.
#include "section/solid/listing.h"

#include "base/format.h"
#include "framework/masks/mask_print.h"
#include "section/draw/list_picture.h"
#include "section/solid/section_picture.h"
#include "section/solid/shape_table.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

constexpr std::string_view maskFile = "sxvaus.msk";
constexpr int titleMask = 31;
constexpr int firstShapeMask = 32;
constexpr int pictureMask = 45;

/// The mask of one shape: its headings, then sets of three lines, one for each length unit.
class ShapeMask {
public:
    // A shape that lists no dimensions still has one heading line, hence the lower limit of 1.
    ShapeMask(SolidShape shape, LengthUnit unit)
        : mask_(loadMask(maskFile, firstShapeMask + static_cast<int>(shape))),
          headings_(std::max(1, static_cast<int>(describe(shape).listed.size()))), unit_(static_cast<int>(unit)) {}

    /// One for each line of a part.
    int headingCount() const { return headings_; }
    std::string heading(int number) const { return mask_.msktxt(number); }
    std::string unitLine() const { return mask_.msktxt(lineOfSet(0)); }
    MaskFormat firstFormat() const { return mask_.format(lineOfSet(1)); }
    MaskFormat furtherFormat() const { return mask_.format(lineOfSet(2)); }

private:
    int lineOfSet(int set) const { return headings_ + 3 * set + unit_; }

    CurrentMask mask_;
    int headings_;
    int unit_;
};

void printHead(PrintStream& stream, std::string_view title, const ShapeMask& mask) {
    // Title, unit line, two empty lines and the first part stay with the headings.
    constexpr int linesBesideHeadings = 5;
    stream.emptyLine();
    // The count is sent before the title, so that the title already belongs to the lines that stay
    // together. A shape with two headings asks for 7 lines.
    stream.Zeilzn(PrintCommand::KeepTogether, mask.headingCount() + linesBesideHeadings);
    stream.Wprint(title);
    stream.emptyLine();
    stream.Zeilzn(PrintCommand::BeginHead);
    for (int number = 1; number <= mask.headingCount(); ++number)
        stream.Wprint(mask.heading(number));
    stream.Wprint(mask.unitLine());
    stream.emptyLine();
    stream.Zeilzn(PrintCommand::EndHead);
}

/// Two points to a line; only the first line carries the part's number.
void printPoints(PrintStream& stream, const ShapeMask& mask, int number, const SolidPart& part, LengthUnit unit) {
    // With an odd number of points the last line gets one point only: five points make lines of
    // two, two and one. A part without points prints nothing.
    for (std::size_t first = 0; first < part.points.size(); first += 2) {
        FormatValues values{number};
        for (std::size_t index = first; index < std::min(first + 2, part.points.size()); ++index) {
            const StoredPoint point = part.points[index];
            values.insert(values.end(), {index + 1, shownLength(point.y, unit), shownLength(point.z, unit)});
        }
        std::string line = formatLine(mask.firstFormat(), values);
        // Every line uses the first format, which needs the number, so further lines have it
        // blanked out afterwards.
        if (first > 0)
            overwrite(line, 1, "   ");
        stream.Wprint(line);
    }
}

void printDimensions(PrintStream& stream, const ShapeMask& mask, int number, const SolidPart& part, LengthUnit unit) {
    FormatValues values{number};
    // A regular polygon has two more values before its dimensions: the number of corners, and the
    // letter B for a corner on top or A for an edge. The first format must expect them in this
    // order.
    if (part.shape == SolidShape::RegularPolygon)
        values.insert(values.end(), {part.cornerCount(), part.polygonTop() == compute::PolygonTop::Corner ? 'B' : 'A'});
    bool first = true;
    for (const std::vector<int>& line : describe(part.shape).listed) {
        for (const int dimension : line)
            values.emplace_back(shownLength(part.dimension(dimension), unit));
        // The part's number is in the values of the first line only. They are cleared after each
        // line, so the further format starts directly with a dimension.
        stream.Wprint(formatLine(std::exchange(first, false) ? mask.firstFormat() : mask.furtherFormat(), values));
        values.clear();
    }
}

} // namespace

// Goes through the section once for each shape, so the list is grouped by shape while parts of one
// shape keep their order.
void Dic_i(PrintStream& stream, const SolidSection& section, LengthUnit unit) {
    for (int code = 0; code < compute::solidShapeCount; ++code) {
        const auto shape = static_cast<SolidShape>(code);
        // A shape that does not occur gets neither a title nor headings, and its mask is not
        // loaded.
        if (std::ranges::count(section.parts, shape, &SolidPart::shape) == 0)
            continue;
        const ShapeMask mask(shape, unit);
        printHead(stream, loadMask(maskFile, titleMask).msktxt(code + 1), mask);
        // Both functions have the same signature, so one pointer can stand for either. A free
        // polygon is given by its points, the others by dimensions.
        const auto printPart = shape == SolidShape::FreePolygon ? printPoints : printDimensions;
        int number = 0;
        for (const SolidPart& part : section.parts) {
            // Counts before the shape is compared, so a part is listed under its position in the
            // whole section: in circle, strip, circle the circles are numbers 1 and 3.
            ++number;
            if (part.shape == shape)
                printPart(stream, mask, number, part, unit);
        }
        stream.Zeilzn(PrintCommand::EndTable);
    }
}

void listSectionPicture(PrintStream& stream, Plotter& plotter, const SolidSection& section, LengthUnit unit,
                        const OutputFile& file) {
    // The caption comes from the mask, and the drawing is left to a function that receives the
    // frame. It captures by reference, so it may only be called while this call runs.
    listPicture(stream, plotter, loadMask(maskFile, pictureMask).msktxt(1), file,
                [&](const PictureFrame& frame) { drawSectionPicture(plotter, frame, section, unit, file.path); });
}

} // namespace vx
