// The tables of the stress input. A value that is 0 because it is not given stays blank.
#include "programs/input/listing/stress_listing.h"

#include "framework/maskfile/current_mask.h"
#include "programs/input/listing/input_listing.h"
#include "programs/input/listing/list_table.h"

#include <span>

namespace vx {
namespace {

// Prints the stress input as three tables: load cases, stress points and cut lines. Each takes its
// texts and row format from a listing mask, with the force mode or the length unit selecting the
// variant. Rows of load cases and cut lines are formatted with all their values first, and columns
// that should stay empty are blanked afterwards. The column spans below must therefore match the
// formats in the masks.
constexpr int loadCaseMask = 50;
constexpr int pointMask = 51;
constexpr int thinCutMask = 52;
constexpr int solidCutMask = 53;

/// The heads of a solid section's load cases end before the bimoment.
constexpr int solidHeadWidth = 52;

// Both ends belong to the span: a column that ends at 14 is followed by one that starts at 15.
struct ColumnSpan {
    int first;
    int last;
};

// Ties a force to its printed columns, so that one table drives both formatting and blanking. The
// entries must stand in the order of the format's fields.
struct ForceColumn {
    float LoadCase::*value;
    ColumnSpan span;
};

constexpr std::array<ForceColumn, 6> firstLineForces{{{&LoadCase::normalForce, {4, 14}},
                                                      {&LoadCase::shearY, {15, 24}},
                                                      {&LoadCase::shearZ, {25, 34}},
                                                      {&LoadCase::momentZ, {35, 44}},
                                                      {&LoadCase::momentY, {45, 54}},
                                                      {&LoadCase::bimoment, {55, 64}}}};
// These stand one line lower, in the columns of `momentZ` and `momentY`.
constexpr std::array<ForceColumn, 2> secondLineForces{
    {{&LoadCase::torsion, {35, 44}}, {&LoadCase::stVenantTorsion, {45, 54}}}};

/// Where the values of a cut line stand.
struct CutLayout {
    int mask;
    int headingLength;
    ColumnSpan point;
    ColumnSpan width1;
    // Without a span the row is formatted with one value fewer.
    std::optional<ColumnSpan> width2;
};

constexpr CutLayout thinCuts{thinCutMask, 60, {21, 42}, {43, 50}, std::nullopt};
constexpr CutLayout solidCuts{solidCutMask, 39, {22, 38}, {40, 47}, ColumnSpan{48, 55}};

void blankIf(bool condition, std::string& line, ColumnSpan span) {
    if (condition)
        blankColumns(line, span.first, span.last);
}

/// `values` are those that come before the forces.
std::string forceLine(const MaskFormat& format, FormatValues values, std::span<const ForceColumn> forces,
                      const LoadCase& loadCase, float factor) {
    for (const ForceColumn& force : forces)
        values.emplace_back(loadCase.*force.value * factor);
    std::string line = formatLine(format, values);
    // The test looks at the stored value, not at the printed text: a small force that rounds to
    // zero is still shown, and only an exact 0 is blanked.
    for (const ForceColumn& force : forces)
        blankIf(loadCase.*force.value == 0, line, force.span);
    return line;
}

void listLoadCases(PrintStream& stream, const InputOptions& options, std::span<const LoadCase> loadCases) {
    const CurrentMask mask = loadMask(listMaskFile, loadCaseMask);
    const int unit = options[Option::ForceMode];
    const float factor = options[RealWord::ForceFactor];
    const bool solid = options.isSolid();
    stream.emptyLine();
    // Title, empty line, two head lines, empty line and the first load case make 6, so a head is
    // never left alone at the foot of a page. The thin-walled head has one line more.
    printTitle(stream, {mask.msktxt(1), 20, solid ? 6 : 7});
    if (solid)
        printTableHead(stream,
                       {columns(mask.msktxt(2), 1, solidHeadWidth), columns(mask.msktxt(3 + unit), 1, solidHeadWidth)});
    else
        printTableHead(stream, {mask.msktxt(2), mask.msktxt(3), mask.msktxt(3 + unit)});

    int number = 0;
    for (const LoadCase& loadCase : loadCases) {
        std::string line = forceLine(mask.format(6 + unit), {++number}, firstLineForces, loadCase, factor);
        // The solid head is cut off before this column, so a bimoment is hidden here even if it is
        // not 0.
        blankIf(solid, line, firstLineForces.back().span);
        stream.Wprint(line);
        // The second line appears only when it has something to show, and it carries no number of
        // its own.
        if (!solid && (loadCase.torsion != 0 || loadCase.stVenantTorsion != 0))
            stream.Wprint(forceLine(mask.format(9 + unit), {}, secondLineForces, loadCase, factor));
    }
    stream.Zeilzn(PrintCommand::EndTable);
}

/// Prints title and head of a table of places, and returns the format of its lines.
MaskFormat beginPlaces(PrintStream& stream, int maskNumber, int headingLength, LengthUnit unit) {
    const CurrentMask mask = loadMask(listMaskFile, maskNumber);
    stream.emptyLine();
    printTitle(stream, {mask.msktxt(1), headingLength, 6});
    printTableHead(stream, {mask.msktxt(2), mask.msktxt(2 + static_cast<int>(unit))});
    return mask.format(5 + static_cast<int>(unit));
}

/// Two to a line.
void listPoints(PrintStream& stream, LengthUnit unit, std::span<const StressPoint> points) {
    const MaskFormat format = beginPlaces(stream, pointMask, 40, unit);
    // Five points give the rows 1 and 2, 3 and 4, and 5 alone. The inner bound stops at the end of
    // the list, so the last row then passes four values instead of eight.
    for (std::size_t first = 0; first < points.size(); first += 2) {
        FormatValues values;
        for (std::size_t index = first; index < std::min(first + 2, points.size()); ++index) {
            const auto& [element, at] = points[index];
            values.insert(values.end(), {index + 1, element, shownLength(at.y, unit), shownLength(at.z, unit)});
        }
        stream.Wprint(formatLine(format, values));
    }
    stream.Zeilzn(PrintCommand::EndTable);
}

void listCutLines(PrintStream& stream, LengthUnit unit, std::span<const CutLine> cuts, const CutLayout& layout) {
    const MaskFormat format = beginPlaces(stream, layout.mask, layout.headingLength, unit);
    int number = 0;
    for (const CutLine& cut : cuts) {
        const bool search = cut.kind == CutKind::Search;
        FormatValues values{
            ++number,  cut.element, search ? 'J' : 'N', shownLength(cut.at.y, unit), shownLength(cut.at.z, unit),
            cut.width1};
        // The number of values has to follow the layout, because only a layout with a second span
        // has a field for this width.
        if (layout.width2)
            values.emplace_back(cut.width2);
        std::string line = formatLine(format, values);
        // The coordinates of a searched cut are formatted to keep the later fields in place, and
        // then removed.
        blankIf(search, line, layout.point);
        blankIf(cut.width1 == 0, line, layout.width1);
        if (layout.width2)
            blankIf(cut.width2 == 0, line, *layout.width2);
        stream.Wprint(line);
    }
    stream.Zeilzn(PrintCommand::EndTable);
}

} // namespace

// None of the three functions tests for an empty list, so a table without entries still prints its
// title and head.
void listStressInput(PrintStream& stream, const InputOptions& options, const StressInput& stress) {
    listLoadCases(stream, options, stress.loadCases);
    listPoints(stream, options.lengthUnit(), stress.points);
    listCutLines(stream, options.lengthUnit(), stress.cutLines, options.isSolid() ? solidCuts : thinCuts);
}

} // namespace vx
