// The value list of a solid section.
#include "base/format.h"
#include "framework/masks/mask_print.h"
#include "programs/input/listing/input_listing.h"
#include "programs/input/listing/list_table.h"
#include "programs/results/lists/value_line.h"
#include "programs/results/lists/value_lists.h"

#include <cmath>

namespace vx {
namespace {

// Prints the values of a solid section, once for each of the concrete, steel and ideal passes that
// is switched on and has an area. On request a table of static moments at the cut points follows.
// Texts and formats come from two masks, and lengths are turned from metres into the chosen unit
// at printing.
constexpr int valuesMask = 59;
constexpr int staticMomentsMask = 61;

constexpr ValueStyle style{
    .largestFixed = 1000, .zeroBelow = {1e-5, 1e-7, 1e-10}, .fixedFormats = 14, .angleFormat = 18};

/// Square metres. A pass with less was skipped for want of its material.
constexpr float smallestArea = 1e-5F;

// Each line is a label's number in the mask with its values. The number beside a value is its
// power of length, such as 2 for the area and 4 for the moments of inertia; the angle has none.
void printPass(const ValueLines& lines, const xsectResult& r) {
    lines.print(5, {{r.a, 2}, {r.ys, 1}, {r.zs, 1}});
    lines.print(6, {{r.iyz, 4}, {r.iy, 4}, {r.iz, 4}});
    lines.print(7, {{r.rp, 1}, {r.ry, 1}, {r.rz, 1}});
    lines.print(8, {{r.wyA, 3}, {r.wzA, 3}});
    lines.print(9, {{r.wyB, 3}, {r.wzB, 3}});
    lines.print(10, {{r.alpha}, {r.i1, 4}, {r.i2, 4}});
    lines.print(11, {{r.r1, 1}, {r.r2, 1}});
    lines.print(12, {{r.w1min, 3}, {r.w2min, 3}});
    lines.print(13, {{r.w1max, 3}, {r.w2max, 3}});
}

void printValues(PrintStream& print, const InputOptions& options, const compute::SolidResults& results) {
    const CurrentMask mask = loadMask(listMaskFile, valuesMask);
    const ValueLines lines(print, mask, style, options.lengthUnit());
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, 5);
    Txtsch_printLine(print, mask, 1);
    print.emptyLine();

    const std::tuple<Option, const xsectResult&, int> passes[] = {{Option::ConcreteValueList, results.concrete, 2},
                                                                  {Option::SteelValueList, results.steel, 3},
                                                                  {Option::IdealValueList, results.ideal, 4}};
    bool isFirst = true;
    for (const auto& [option, values, headingLine] : passes) {
        if (options[option] == 0 || std::abs(values.a) < smallestArea)
            continue;
        // The first pass that is printed stands directly under the title and shares its
        // KeepTogether. Later ones need an empty line and a block of their own. Skipped passes
        // have already left the loop, so they don't use up the flag.
        if (!std::exchange(isFirst, false)) {
            print.emptyLine();
            print.Zeilzn(PrintCommand::KeepTogether, 3);
        }
        Txtsch_printLine(print, mask, headingLine);
        print.emptyLine();
        printPass(lines, values);
    }
}

// Tells cut points from the places that are listed for their normal stress or not at all.
bool hasStaticMoments(compute::PointState state) {
    using enum compute::PointState;
    return state != Outline && state != User && state != ExtremeNormal && state != Outside;
}

void printStaticMoments(PrintStream& print, const InputOptions& options, const compute::StressResults& stresses) {
    constexpr double millimetres = 1000;
    const CurrentMask mask = loadMask(listMaskFile, staticMomentsMask);
    const int unit = static_cast<int>(options.lengthUnit());
    const bool explained = options.isOn(Option::Explanations);
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, explained ? 11 : 7);
    print.Zeilzn(PrintCommand::Heading, 0, columns(mask.msktxt(1), 1, 24));
    if (explained)
        printParagraph(print, mask, 2, 4);
    printTableHead(print, {mask.msktxt(5), mask.msktxt(5 + unit)});

    const double u = lengthFactor(options.lengthUnit());
    int number = 0;
    // Without load cases there are no states to read, so the table keeps its head and has no rows.
    // Otherwise the first load case alone decides which points are listed.
    for (std::size_t index = 0; !stresses.cases.empty() && index < stresses.points.size(); ++index) {
        const compute::stressPoint& p = stresses.points[index];
        // The number rises for listed points only and so has no gaps. Widths are in millimetres
        // whatever the unit, while static moments take the length factor three times: a factor of
        // 100 becomes 1,000,000.
        if (hasStaticMoments(stresses.cases.front()[index].state))
            print.Wprint(formatted(mask.format(8 + unit), ++number, p.width1 * millimetres, p.width2 * millimetres,
                                   p.at.y * u, p.at.z * u, p.Sy * u * u * u, p.Sz * u * u * u));
    }
    print.Zeilzn(PrintCommand::EndTable);
}

} // namespace

// Throws if the results hold no solid section. Missing stresses are no error: an empty set stands
// in for them.
void Sxva_dic_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   bool withTables) {
    printValues(print, input.options, results.solid.value());
    if (withTables)
        printStaticMoments(print, input.options, results.stresses.value_or(compute::StressResults{}));
}

} // namespace vx
