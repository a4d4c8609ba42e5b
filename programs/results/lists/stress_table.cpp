// What the two stress lists share.
#include "programs/results/lists/stress_table.h"

#include "programs/input/listing/list_table.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

using compute::PointState;

// Chooses the rows of a stress list, checks them against their material's limit and lays out the
// columns that name them. The print method collects the matching rows, prints the head and hands
// rows back to the caller's function, which builds its two lines with firstLine and secondLine and
// prints them through Sxva_line_from. Whether all rows or just the largest is listed is fixed at
// construction, and the head, the rows and the line printing all follow that choice.
constexpr int everyRow = 2; // of `Option::StressListExtent`
// Any negative number would do, since the sign alone is tested. It is never seen in a second line,
// because mark cuts the line off before the limit's column.
constexpr double noLimit = -100;

// The columns of a row's first line. The formats give the number two, so that a table of one row can leave them out.
constexpr int numberWidth = 3;
constexpr int partColumn = 4;
constexpr int starColumn = 6;
constexpr int lastPlaceColumn = 22;

/// Nothing for a hole, nor for a code that names no material, which the computation takes as concrete.
std::optional<RealWord> limitWord(const SectionInput& input, int part, Strain strain) {
    using enum RealWord;
    const bool compression = strain == Strain::Compression;
    if (!input.options.isSolid())
        return compression ? SteelCompression : SteelTension;
    // The part counts from 0, and at throws if there is no such part. A thin section has returned
    // by now, so its parts are not looked up here.
    const SolidPart& solid = input.solid.parts.at(part);
    if (solid.unknownMaterial)
        return std::nullopt;
    switch (solid.material) {
    case Material::Concrete:
        return compression ? ConcreteCompression : ConcreteTension;
    case Material::Tendon:
        return compression ? TendonCompression : TendonTension;
    case Material::Reinforcement:
        return compression ? ReinforcementCompression : ReinforcementTension;
    default:
        return std::nullopt;
    }
}

} // namespace

// A stress of -12 against a limit of 16 gives 0.75. Any other stress than 0 against a limit of 0
// gives infinity and counts as exceeded. With a negative limit the ratio means nothing, so test
// the limit first.
double StressCheck::ratio() const {
    return stress == 0 ? 0 : std::abs(stress / limit); // no stress keeps to a limit of 0, too
}

void StressCheck::mark(std::string& line) const {
    if (limit < 0)
        line.resize(verdictColumn - 1, ' ');
    else
        overwrite(line, verdictColumn, exceeded() ? ">" : "<");
}

StressTable::StressTable(PrintStream& print, const SectionInput& input, StressKind kind)
    : print_(print), input_(input), kind_(kind), listsAll_(input.options[Option::StressListExtent] == everyRow) {}

// A point that is greatest in both normal and shear stress counts as an extreme in either list.
bool StressTable::isExtreme(PointState state) const {
    return state == kind_.extreme || state == PointState::GreatestNormalAndShear;
}

/// A point may be an extreme in some load cases only, and then has fewer rows than the others.
std::vector<StressRow> StressTable::rowsOf(const compute::StressResults& stresses) const {
    std::vector<StressRow> rows;
    int number = 0;
    // Points are the outer loop, so the rows of one point are neighbours and a look at the last
    // row tells whether a new point begins. If one point matches in load cases 1 and 3 and the
    // next in 2, the numbers are 1, 1, 2. The rows point into `stresses`, which must outlive them.
    for (std::size_t index = 0; index < stresses.points.size(); ++index) {
        const compute::stressPoint* point = &stresses.points[index];
        for (int loadCase = 1; loadCase <= std::ssize(stresses.cases); ++loadCase) {
            const compute::PointStresses& here = stresses.cases[loadCase - 1][index];
            if (here.state != kind_.entered && !isExtreme(here.state))
                continue;
            const bool opensPoint = rows.empty() || rows.back().point != point;
            number += opensPoint ? 1 : 0;
            rows.push_back({point, &here, loadCase, number, opensPoint});
        }
    }
    return rows;
}

void StressTable::print(const compute::StressResults& stresses, const std::array<std::string, 3>& head,
                        const std::function<void(const StressRow&)>& printRow) const {
    const std::vector<StressRow> rows = rowsOf(stresses);
    if (listsAll_) {
        printTableHead(print_, {head[0], head[1], head[2]});
        std::ranges::for_each(rows, printRow);
        print_.Zeilzn(PrintCommand::EndTable);
        return;
    }
    print_.emptyLine();
    for (const std::string& line : head)
        Sxva_line_from(line);
    print_.emptyLine();
    // The largest of an empty range is undefined, so this must come first.
    if (rows.empty())
        return;
    StressRow largest =
        std::ranges::max(rows, {}, [this](const StressRow& row) { return std::abs(row.stresses->*kind_.stress); });
    // The chosen row may be a later one of, say, point 7. As the only row it becomes number 1 and
    // opens its point, or its place and part would be blanked.
    largest.number = 1;
    largest.opensPoint = true;
    printRow(largest);
}

std::string StressTable::firstLine(const MaskFormat& format, const StressRow& row, const FormatValues& values) const {
    const Point at = row.point->at * lengthFactor(input_.options.lengthUnit());
    FormatValues all{row.number, row.loadCase, at.y, at.z};
    all.insert(all.end(), values.begin(), values.end());
    std::string line = formatLine(format, all);

    const bool extreme = isExtreme(row.stresses->state);
    if (row.opensPoint) {
        // The format leaves two columns for the number, so from 100 on it is written again over
        // three.
        if (row.number >= 100)
            overwrite(line, 1, formatInteger(row.number, numberWidth));
        if (extreme)
            overwrite(line, starColumn, "*");
    } else {
        blankColumns(line, 1, numberWidth);
        // A later row of a point repeats its place only if it is an extreme; the star itself is
        // set on the opening row alone.
        if (!extreme)
            blankColumns(line, starColumn, lastPlaceColumn);
    }
    return line;
}

std::string StressTable::secondLine(const MaskFormat& format, const StressRow& row, FormatValues values,
                                    const StressCheck& check) const {
    values.insert(values.begin(), row.point->part + 1);
    values.insert(values.end(), {check.stress, check.limit, check.ratio()});
    std::string line = formatLine(format, values);
    if (!row.opensPoint)
        blankColumns(line, partColumn, partColumn + 1);
    // Must follow the formatting, since it writes the verdict over the finished line or cuts off
    // the limit and ratio just printed.
    check.mark(line);
    return line;
}

void StressTable::Sxva_line_from(std::string_view line) const {
    print_.Wprint(columns(line, listsAll_ ? 1 : numberWidth, maskLineWidth));
}

StressCheck StressTable::check(const StressRow& row, double stress, Strain strain) const {
    const std::optional<RealWord> word = limitWord(input_, row.point->part, strain);
    return {shownStress(stress), word ? shownStress(input_.options[*word]) : noLimit};
}

} // namespace vx
