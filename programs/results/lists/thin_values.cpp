// The value list of a thin-walled section.
#include "base/format.h"
#include "framework/masks/mask_print.h"
#include "programs/input/listing/list_table.h"
#include "programs/results/lists/value_line.h"
#include "programs/results/lists/value_lists.h"
#include "section/thinwall/listing.h"

#include <cmath>

namespace vx {
namespace {

using kernel::SectionResult;

// Prints the values of a thin-walled section about the y and z axes and then about the principal
// axes, with notes on what could not be computed or leaves out holes. On request two tables of the
// plates follow, first their geometry and then their static moments, each plate with one line for
// its start and one for its end. All values are computed before; here they are combined into
// moduli, scaled to the chosen unit and put into the masks' formats.
constexpr int valuesMask = 19;
constexpr int notesMask = 20;
constexpr int platesMask = 22;

constexpr ValueStyle style{.largestFixed = 10, .zeroBelow = {1e-6, 1e-9, 1e-12}, .fixedFormats = 11, .angleFormat = 22};

/// Metres. A thinner plate only connects others.
constexpr double smallestThickness = 1e-5;

// The section modulus for a fibre at a signed distance from the axis: a moment of 0.00002 and a
// fibre at -0.1 give 0.0002. The 3 is the power of length by which it is scaled. A fibre at 0
// would give no finite value.
Quantity modulus(double moment, double fibre) {
    return {moment / std::abs(fibre), 3};
}

/// The plastic moduli about a pair of axes.
void printHalves(const ValueLines& lines, int labelLine, const halfMoments& halves) {
    // Each plastic modulus is the sum of the moments of the two halves on either side of its axis.
    lines.print(labelLine, {{halves.stmo + halves.stmu, 3}, {halves.stml + halves.stmr, 3}});
}

void printAboutYAndZ(const ValueLines& lines, const SectionResult& r) {
    lines.print(2, {{r.Ax, 2}, {r.Ay, 2}, {r.Az, 2}});
    lines.print(4, {{r.Iyz, 4}, {r.Iy, 4}, {r.Iz, 4}});
    lines.print(5, {{r.ip, 1}, {r.iy, 1}, {r.iz, 1}});
    lines.print(6, {{r.It, 4}, {r.Iom, 6}, {r.iom, 1}});
    lines.print(7, {{r.ym, 1}, {r.zm, 1}});
    // The moment about y goes with a distance along z, and the moment about z with one along y.
    // Swapping the fibres would give plausible but wrong moduli.
    lines.print(8, {modulus(r.Iy, r.Zmin), modulus(r.Iz, r.Ymin)});
    lines.print(9, {modulus(r.Iy, r.Zmax), modulus(r.Iz, r.Ymax)});
    printHalves(lines, 10, r.yzHalves);
}

void printAboutPrincipalAxes(const ValueLines& lines, const SectionResult& r) {
    // The braces matter: minmax of a list returns values, whereas with two arguments it would
    // return references to temporaries that are gone after this line. Extremes of -0.04 and 0.06
    // give 0.04 as near and 0.06 as far.
    const auto [near1, far1] = std::minmax({std::abs(r.min1), std::abs(r.max1)});
    const auto [near2, far2] = std::minmax({std::abs(r.min2), std::abs(r.max2)});
    lines.print(16, {{toDegrees(r.Alpha)}, {r.A1, 2}, {r.A2, 2}});
    lines.print(17, {{r.I1, 4}, {r.I2, 4}});
    lines.print(18, {{r.i1, 1}, {r.i2, 1}});
    // The far fibre gives the smaller modulus, so this line holds the lesser values and the next
    // one the greater, whichever side of the axis they lie on.
    lines.print(19, {modulus(r.I1, far2), modulus(r.I2, far1)});
    lines.print(20, {modulus(r.I1, near2), modulus(r.I2, near1)});
    printHalves(lines, 21, r.principalHalves);
}

void printValues(PrintStream& print, const ThinSection& section, const SectionResult& values) {
    const CurrentMask mask = loadMask(thinListMasks, valuesMask);
    const ValueLines lines(print, mask, style, LengthUnit{section.unitNumber()});
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, 3);
    lines.print(3, {{values.sy, 1}, {values.sz, 1}});
    printParagraph(print, mask, 1, 1);
    print.emptyLine();
    printAboutYAndZ(lines, values);

    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, 3);
    Txtsch_printLine(print, mask, 15);
    print.emptyLine();
    printAboutPrincipalAxes(lines, values);
}

/// A tube by itself has its shear centre and torsion constant from the library, and lacks only the static moments.
void printWhatIsMissing(PrintStream& print, const ThinSection& section) {
    const CurrentMask notes = loadMask(thinListMasks, notesMask);
    if (section.elements().size() == 1)
        printParagraph(print, notes, 7, 9);
    else
        printParagraph(print, notes, 1, 6);
}

/// The centre-line model knows nothing of holes. A profile by itself also keeps the library's torsion constant, which
/// among other parts loses the holes' share.
void printWhatIgnoresHoles(PrintStream& print, const ThinSection& section) {
    const std::span<const ThinElement> elements = section.elements();
    // Without a hole in any element there is nothing to say, and the notes are not loaded.
    if (std::ranges::none_of(elements, [](const ThinElement& element) { return !element.holes.empty(); }))
        return;
    const CurrentMask notes = loadMask(thinListMasks, notesMask);
    if (elements.size() == 1 && elements.front().rolled)
        printParagraph(print, notes, 13, 15);
    else
        printParagraph(print, notes, 10, 12);
}

/// Prints a plate's second line, whose first `replacedColumns` only say that it is the plate's end.
void printEnd(PrintStream& print, std::string line, int replacedColumns) {
    // Written over the formatted line, so whatever the caller passed for these columns does not
    // show.
    overwrite(line, 1, padded("   E", replacedColumns));
    print.Wprint(line);
}

// Takes the plates by value, because the thin ones are erased from the list. This comes before the
// numbering, so that both tables give a plate the same number.
void printPlates(PrintStream& print, const SectionInput& input, std::vector<resultPlate> plates) {
    std::erase_if(plates, [](const resultPlate& plate) { return std::abs(plate.thickness) < smallestThickness; });
    const CurrentMask mask = loadMask(thinListMasks, platesMask);
    const int unit = input.thin.unitNumber();
    const bool explained = input.options.isOn(Option::Explanations);
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, explained ? 13 : 7);
    print.Zeilzn(PrintCommand::Heading, 0, columns(mask.msktxt(1), 1, 24));
    if (explained)
        for (const int line : {0, 2, 3, 4, 5, 21, 6})
            Txtsch_printLine(print, mask, line);

    const double u = lengthFactor(LengthUnit{unit});
    const double u2 = u * u;
    printTableHead(print, {mask.msktxt(7), mask.msktxt(7 + unit)});
    MaskFormat format = mask.format(10 + unit);
    for (int number = 1; const resultPlate& p : plates) {
        print.Wprint(formatted(format, number, p.thickness * u, p.width * u, p.y0 * u, p.z0 * u, p.omega0 * u2));
        // The zeros fill the formats of thickness and width, which the mark of the end then covers
        // along with the number. The number rises here, after both lines of the plate have used
        // it.
        printEnd(print, formatted(format, number++, 0.0, 0.0, p.y1 * u, p.z1 * u, p.omega1 * u2), 20);
    }
    print.Zeilzn(PrintCommand::EndTable);

    printTableHead(print, {mask.msktxt(14), mask.msktxt(14 + unit)});
    format = mask.format(17 + unit);
    for (int number = 1; const resultPlate& p : plates) {
        // The static moments scale with the third power of the length factor and the sectorial
        // ones with the fourth: a factor of 100 becomes 1,000,000 and 100,000,000.
        print.Wprint(formatted(format, number, p.sy0 * u2 * u, p.sz0 * u2 * u, p.somega0 * u2 * u2));
        printEnd(print, formatted(format, number++, p.sy1 * u2 * u, p.sz1 * u2 * u, p.somega1 * u2 * u2), 4);
    }
    print.Zeilzn(PrintCommand::EndTable);
}

} // namespace

// Throws if the results hold no thin-walled section. The note on missing values depends on the
// results, but the one on holes on the input alone, so both can appear.
void Sxva_dun_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   bool withTables) {
    const SectionResult& values = results.thin.value();
    printValues(print, input.thin, values);
    if (compute::lacksShearFlow(values))
        printWhatIsMissing(print, input.thin);
    printWhatIgnoresHoles(print, input.thin);
    if (withTables)
        printPlates(print, input, values.plates);
}

} // namespace vx
