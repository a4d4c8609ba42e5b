// The list of shear stresses.
#include "framework/masks/mask_print.h"
#include "programs/input/listing/input_listing.h"
#include "programs/input/listing/list_table.h"
#include "programs/results/lists/stress_lists.h"
#include "programs/results/lists/stress_table.h"

namespace vx {
namespace {

constexpr int shearMask = 64;
/// Its text lines. The units and the first line's formats follow their line in threes: mm, cm, m.
enum TextLine {
    SolidCaptions = 2,
    ThinCaptions = 4,
    Units = 5,
    FirstFormats = 8,
    SecondFormat = 12,
    Warning = 13,
    Action = 14,
    Detail = 15,
    SolidSubtitle = 16,
    FirstNoFlowNote = 17,
    LastNoFlowNote = 21,
    FirstNoWarpingNote = 22,
    LastNoWarpingNote = 24,
};

constexpr int explanationsMask = 66;
constexpr std::array thinExplanations{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array solidExplanations{1, 2, 3, 12, 13, 6, 7, 14, 15, 10, 11};

constexpr StressKind shearKind{compute::PointState::Cut, compute::PointState::GreatestShear,
                               &compute::PointStresses::tau};

/// Shear and normal stress, and the check of what they give together; with a warning when `exceeded` or that fails.
std::string checkLine(const StressTable& table, const CurrentMask& mask, const StressRow& row, const StressCheck& check,
                      bool exceeded = false) {
    std::string line = table.secondLine(mask.format(SecondFormat), row,
                                        {shownStress(row.stresses->tau), shownStress(row.stresses->sigma)}, check);
    if (exceeded || check.exceeded())
        overwrite(line, 7, columns(mask.msktxt(Warning), 1, 16));
    return line;
}

/// Steel is checked by its comparison stress.
void printThinRow(const StressTable& table, const CurrentMask& mask, const MaskFormat& format, const StressRow& row) {
    const compute::PointStresses& s = *row.stresses;
    table.Sxva_line_from(table.firstLine(
        format, row,
        {shownStress(s.tauVy), shownStress(s.tauVz), shownStress(s.kindValue1), shownStress(s.kindValue2)}));
    table.Sxva_line_from(checkLine(table, mask, row, table.check(row, s.sigmaV, strainOf(s.sigma))));
}

/// A solid section is checked by its principal stresses: tension in the first line, compression in the second.
void printSolidRow(const StressTable& table, const CurrentMask& mask, const MaskFormat& format, const StressRow& row) {
    const compute::PointStresses& s = *row.stresses;
    const StressCheck tension = table.check(row, std::abs(s.kindValue1), Strain::Tension);
    std::string line = table.firstLine(
        format, row, {shownStress(s.tauVy), shownStress(s.tauVz), tension.stress, tension.limit, tension.ratio()});
    tension.mark(line);
    table.Sxva_line_from(line);

    line = checkLine(table, mask, row, table.check(row, s.kindValue2, Strain::Compression), tension.exceeded());
    for (const int column : {40, 49})
        overwrite(line, column, "|");
    table.Sxva_line_from(line);
}

/// The share is entered in whole per cent, so less than half of one is rounding.
bool hasWarpingTorsion(const LoadCase& load) {
    return std::abs(load.torsion - load.stVenantTorsion) > 0.005 * std::abs(load.torsion);
}

} // namespace

void Sxva_sch_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   const compute::Progress& progress) {
    const bool solid = input.options.isSolid();
    const bool explained = input.options.isOn(Option::Explanations);
    const int unit = input.options[Option::LengthMode];
    const CurrentMask mask = loadMask(listMaskFile, shearMask);
    progress(mask.msktxt(Action), mask.msktxt(Detail));

    print.emptyLine();
    printTitle(print, {mask.msktxt(1), 15, !explained ? 8 : solid ? 21 : 20});
    if (solid)
        Txtsch_printLine(print, mask, SolidSubtitle);
    if (explained) {
        print.emptyLine();
        const CurrentMask explanations = loadMask(listMaskFile, explanationsMask);
        for (const int line : solid ? solidExplanations : thinExplanations)
            Txtsch_printLine(print, explanations, line);
    }

    const int captions = solid ? SolidCaptions : ThinCaptions;
    const MaskFormat format = mask.format(FirstFormats + unit);
    const StressTable table(print, input, shearKind);
    table.print(results.stresses.value(), {mask.msktxt(captions), mask.msktxt(captions + 1), mask.msktxt(Units + unit)},
                [&](const StressRow& row) { (solid ? printSolidRow : printThinRow)(table, mask, format, row); });
    if (results.thin && compute::lacksShearFlow(*results.thin))
        printParagraph(print, mask, FirstNoFlowNote, LastNoFlowNote);
    else if (results.thin && results.thin->Iom == 0 && std::ranges::any_of(input.stress.loadCases, hasWarpingTorsion))
        printParagraph(print, mask, FirstNoWarpingNote, LastNoWarpingNote);
}

} // namespace vx
