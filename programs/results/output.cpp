// Which lists and pictures follow the input, and in which order.
#include "programs/results/output.h"

#include "compute/driver/error_text.h"
#include "framework/maskfile/current_mask.h"
#include "programs/input/listing/input_listing.h"
#include "programs/results/lists/stress_lists.h"
#include "programs/results/lists/value_lists.h"

namespace vx {
namespace {

using compute::sectionResults;

// Matches computed results to their input and prints them as one part of the list.
// `parseResultsOf` comes first, because the printing picks its solid or thin-walled functions from
// the input's options and not from what the results hold. `Sxva` then opens the part and closes
// the list, with or without results. In between, a failed computation gives its error, and any
// other the value list, the section pictures and the stresses, in that order, as the options ask.
constexpr int headingsMask = 1;
enum HeadingLine { ValuesHeading = 7, ErrorHeading = 8 };
constexpr int valuesHeadingLength = 21;
constexpr int resultsPart = 2;

// Governs the heading as well as the list, so a failed computation still gets the heading when a
// list was asked for.
bool wantsValueList(const InputOptions& options) {
    using enum Option;
    if (!options.isSolid())
        return options.isOn(ThinValueList);
    return options[ConcreteValueList] != 0 || options[SteelValueList] != 0 || options[IdealValueList] != 0;
}

void Sxva_err(PrintStream& print, const CurrentMask& headings, const calcErrorRecord& error) {
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, 3);
    print.Wprint(headings.msktxt(ErrorHeading));
    // An error without a text leaves just the heading line.
    if (const std::optional<std::string> text = compute::errorText(error)) {
        print.emptyLine();
        print.Wprint(*text);
    }
}

void printStresses(const PictureOutput& output, const SectionInput& input, const sectionResults& results) {
    const InputOptions& options = input.options;
    if (options.isOn(Option::NormalStressList))
        Sxva_nor_list(output.print, input, results, output.progress);
    if (options.isOn(Option::NormalStressPictures))
        (options.isSolid() ? Sxva_inz : Sxva_unz)(output, input, results);
    // Without cut lines both shear outputs are skipped, even if their options are on.
    if (input.stress.cutLines.empty())
        return;
    if (options.isOn(Option::ShearStressList))
        Sxva_sch_list(output.print, input, results, output.progress);
    if (options.isOn(Option::ShearStressPictures))
        (options.isSolid() ? Sxva_isz : Sxva_usz)(output, input, results);
}

void printResults(const PictureOutput& output, const SectionInput& input, const sectionResults& results) {
    const InputOptions& options = input.options;
    const CurrentMask headings = loadMask(listMaskFile, headingsMask);
    output.print.emptyLine();
    output.print.Zeilzn(PrintCommand::KeepTogether, 5);
    if (wantsValueList(options))
        output.print.Zeilzn(PrintCommand::Heading, 0, columns(headings.msktxt(ValuesHeading), 1, valuesHeadingLength));
    // Leaves before anything below reads values that a failed computation may not have.
    if (results.failed())
        return Sxva_err(output.print, headings, results.error);

    if (wantsValueList(options)) {
        const bool hasCuts = options.withStresses() && !input.stress.cutLines.empty();
        // `CutLineTables` counts only with stresses and at least one cut line; `ExtraTables` is
        // enough by itself.
        const bool withTables = options.isOn(Option::ExtraTables) || (hasCuts && options.isOn(Option::CutLineTables));
        (options.isSolid() ? Sxva_dic_list : Sxva_dun_list)(output.print, input, results, withTables);
    }
    if (options.isOn(Option::SectionPictures))
        (options.isSolid() ? Sxva_diz : Sxva_du)(output, input, results);
    if (options.withStresses())
        printStresses(output, input, results);
}

bool areResultsOf(const SectionInput& input, const sectionResults& results) {
    // Both must agree in either direction: stresses that nobody asked for are refused just like
    // missing ones.
    if (results.solid.has_value() != input.options.isSolid() ||
        results.stresses.has_value() != input.options.withStresses())
        return false;
    // Each stress point's `part` must be below the input's element count: with 3 elements, 2
    // passes and 3 fails.
    return !results.stresses || std::ranges::all_of(results.stresses->points, [&](const compute::stressPoint& point) {
        return point.part < input.elementCount();
    });
}

} // namespace

sectionResults parseResultsOf(const SectionInput& input, std::string_view bytes) {
    sectionResults results = compute::parseResults(bytes);
    // A failed computation skips the comparison, so that its error can still be printed.
    if (!results.failed() && !areResultsOf(input, results))
        throw DataError("Die Ergebnisse gehören nicht zu diesem Querschnitt. Bitte die Position neu berechnen.");
    return results;
}

void Sxva(const PictureOutput& output, const SectionInput& input, const std::optional<sectionResults>& results) {
    output.print.Zeilzn(PrintCommand::BeginPart, resultsPart);
    if (results)
        printResults(output, input, *results);
    output.print.Zeilzn(PrintCommand::EndList);
}

} // namespace vx
