// The list of normal stresses.
#include "framework/masks/mask_print.h"
#include "programs/input/listing/input_listing.h"
#include "programs/input/listing/list_table.h"
#include "programs/results/lists/stress_lists.h"
#include "programs/results/lists/stress_table.h"

namespace vx {
namespace {

// Prints the normal stresses of a section as a titled table with two lines per row, the shares of
// the stress and then its check. StressTable chooses the rows and calls back for each, and the
// callback both prints the row and keeps the greatest usage seen. That usage goes to a second pass
// over all points and load cases, which looks for a worse place that the table did not show, so
// the pass has to follow the table. A note on ignored bimoments ends the list.
constexpr int normalMask = 63;
/// Its text lines. The units and the first line's formats follow their line in threes: mm, cm, m.
enum TextLine {
    FirstExplanation = 2,
    BimomentExplanation = 6,
    LastExplanation = 10,
    Captions = 11,
    CheckCaptions = 12,
    FirstFormats = 15,
    SecondFormat = 19,
    Warning = 20,
    Action = 21,
    Detail = 22,
    NoWarpingNote = 23,
};

constexpr int excessMask = 67;

constexpr StressKind normalKind{compute::PointState::User, compute::PointState::ExtremeNormal,
                                &compute::PointStresses::sigma};

void Sxva_nor_row(const StressTable& table, const CurrentMask& mask, const InputOptions& options,
                  const StressRow& row) {
    const compute::PointStresses& s = *row.stresses;
    std::string line =
        table.firstLine(mask.format(FirstFormats + options[Option::LengthMode]), row,
                        {shownStress(s.sigmaN), shownStress(s.sigmaMy), shownStress(s.sigmaMz), shownStress(s.sigmaB)});
    if (options.isSolid())
        blankColumns(line, 50, maskLineWidth); // the bimoment's share
    table.Sxva_line_from(line);

    // The sign of the stress picks the limit, and a stress of 0 counts as tension.
    const StressCheck check = table.check(row, s.sigma, strainOf(s.sigma));
    line = table.secondLine(mask.format(SecondFormat), row, {}, check);
    if (check.exceeded())
        overwrite(line, 23, columns(mask.msktxt(Warning), 1, 17));
    // The bars are set last, because the warning takes 17 columns from 23 and so reaches 39, where
    // the bar has to win. A line without a limit is cut to 49 columns and still holds the second
    // bar.
    for (const int column : {39, 49})
        overwrite(line, column, "|");
    table.Sxva_line_from(line);
}

/// Whether a bimoment was entered that gives no stress, because the section's warping is not known or there is none.
bool ignoresBimoment(const SectionInput& input, const compute::sectionResults& results) {
    return results.thin && (compute::lacksShearFlow(*results.thin) || results.thin->Iom == 0) &&
           std::ranges::any_of(input.stress.loadCases, [](const LoadCase& load) { return load.bimoment != 0; });
}

// How much of its limit a row uses: 12 against 16 gives 0.75. No limit gives 0, and so does a
// stress below 0.005, because even 0.004 against a limit of 0 would otherwise count as infinite
// usage.
double usageAt(const StressTable& table, const StressRow& row) {
    const double sigma = row.stresses->sigma;
    const StressCheck check = table.check(row, sigma, strainOf(sigma));
    constexpr double printedAsZero = 0.005;
    return check.limit < 0 || std::abs(check.stress) < printedAsZero ? 0 : check.ratio();
}

/// The rows are chosen by the size of their stress, but concrete fails under a small tension beside a great
/// compression. Names the place of the greatest usage if that is beyond the limit, and beyond every row's.
void warnOfUnlistedExcess(PrintStream& print, const StressTable& table, const InputOptions& options,
                          const compute::StressResults& stresses, double listedUsage) {
    std::optional<StressRow> worst;
    // Starting at 1 keeps the note away while all places are within their limits. If the table
    // showed 1.2, a place must pass 1.2005 to be named; if it showed 0.8, it must pass 1.0005.
    double greatest = std::max(1.0, listedUsage);
    for (int loadCase = 1; loadCase <= std::ssize(stresses.cases); ++loadCase) {
        for (std::size_t index = 0; index < stresses.points.size(); ++index) {
            // The number and opensPoint keep their defaults, since the check and the note read
            // just the point, its stresses and the load case.
            const StressRow row{&stresses.points[index], &stresses.cases[loadCase - 1][index], loadCase};
            // Ratios have three decimals: a neighbour that differs by rounding is no news.
            if (const double usage = usageAt(table, row); usage > greatest + 0.0005) {
                greatest = usage;
                worst = row;
            }
        }
    }
    if (!worst)
        return;
    const CurrentMask mask = loadMask(listMaskFile, excessMask);
    const Point at = worst->point->at * lengthFactor(options.lengthUnit());
    const StressCheck check = table.check(*worst, worst->stresses->sigma, strainOf(worst->stresses->sigma));
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, 3);
    Txtsch_printLine(print, mask, 1);
    print.Wprint(
        formatted(mask.format(1 + options[Option::LengthMode]), worst->loadCase, worst->point->part + 1, at.y, at.z));
    print.Wprint(formatted(mask.format(5), check.stress, check.limit));
}

} // namespace

void Sxva_nor_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   const compute::Progress& progress) {
    const InputOptions& options = input.options;
    const bool solid = options.isSolid();
    const bool explained = options.isOn(Option::Explanations);
    const CurrentMask mask = loadMask(listMaskFile, normalMask);
    progress(mask.msktxt(Action), mask.msktxt(Detail));

    print.emptyLine();
    printTitle(print, {mask.msktxt(1), 16, !explained ? 8 : solid ? 17 : 18});
    if (explained) {
        print.emptyLine();
        for (int line = FirstExplanation; line <= LastExplanation; ++line)
            if (!solid || line != BimomentExplanation)
                Txtsch_printLine(print, mask, line);
    }

    std::string captions = mask.msktxt(Captions);
    if (solid)
        blankColumns(captions, 52, 60);
    const StressTable table(print, input, normalKind);
    // Stays 0 when the table has no rows, and the later search then starts from a usage of 1.
    double listedUsage = 0;
    table.print(results.stresses.value(),
                {captions, mask.msktxt(CheckCaptions), mask.msktxt(CheckCaptions + options[Option::LengthMode])},
                [&](const StressRow& row) {
                    Sxva_nor_row(table, mask, options, row);
                    listedUsage = std::max(listedUsage, usageAt(table, row));
                });
    warnOfUnlistedExcess(print, table, options, *results.stresses, listedUsage);
    if (ignoresBimoment(input, results))
        printParagraph(print, mask, NoWarpingNote, NoWarpingNote + 1);
}

} // namespace vx
