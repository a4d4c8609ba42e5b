// The input listing: description, materials, section and stress input, laid out by the listing masks.
#include "programs/input/listing/input_listing.h"

#include "framework/masks/progress_window.h"
#include "framework/positions/current_position.h"
#include "framework/screen/status_line.h"
#include "programs/input/listing/input_file.h"
#include "programs/input/listing/list_table.h"
#include "programs/input/listing/stress_listing.h"
#include "section/solid/input_texts.h"
#include "section/solid/listing.h"
#include "section/thinwall/listing.h"

#include <cmath>

namespace vx {
namespace {

// Prints the stored input of one section as a list, filling text lines and formats from numbered
// masks in `listMaskFile`. `Sxvi` reads the record from the work file and sends its blocks to the
// program's print stream in a fixed order, from the description to the stress tables. The input
// options decide which blocks appear and whether the solid or the thin-walled form is used. The
// masks hold wording and layout, so the line numbers and columns used here must agree with them.
constexpr int titleMask = 1;
constexpr int materialMask = 20;
constexpr int partsMask = 30;
constexpr int progressMask = 250; ///< of the input masks

void showProgress(Program& program) {
    Eas_statusLine(program.console());
    Listwin progress(program.console(), solidMaskFile, progressMask, program.position().name);
    progress.show(1, "Formatierung Eingabedaten");
    progress.show(2, "");
}

void listDescription(Program& program) {
    const CurrentMask mask = loadMask(listMaskFile, titleMask);
    Potxa(program, columns(mask.msktxt(5), 1, mask.mskpar(4)));
    program.print().Zeilzn(PrintCommand::EndDescription);
}

void listMaterials(PrintStream& stream, const CurrentMask& mask, const InputOptions& options) {
    using enum RealWord;
    // Limits are divided by `storedStressPerShown` to reach the printed unit, whereas the moduli
    // below keep theirs and are only rounded to whole numbers.
    const auto limit = [&](RealWord word) { return options[word] / storedStressPerShown; };
    const auto modulus = [&](RealWord word) { return std::llround(options[word]); };
    // Without stresses a line loses everything from the column given by parameter 4 onwards: if
    // that is 40, columns 1 to 39 remain.
    const auto print = [&](const std::string& line) {
        stream.Wprint(options.withStresses() ? line : columns(line, 1, mask.mskpar(4) - 1));
    };

    // The kept lines cover the whole block. For a solid section, title, empty line, two head
    // lines, empty line and three materials make 8; for a thin-walled one, title, empty line and
    // one line of limits make 3.
    printTitle(stream, {mask.msktxt(3), 8, options.isSolid() ? 8 : 3});
    stream.emptyLine();
    // `Sxvi` comes here for a thin-walled section only when stresses are on, so this line is
    // printed uncut.
    if (!options.isSolid())
        return print(formatted(mask.format(4), limit(SteelTension), limit(SteelCompression)));
    print(mask.msktxt(5));
    print(mask.msktxt(6));
    stream.emptyLine();
    print(formatted(mask.format(7), options[Option::ConcreteClass], modulus(ConcreteModulus), limit(ConcreteTension),
                    limit(ConcreteCompression)));
    print(formatted(mask.format(8), modulus(TendonModulus), limit(TendonTension), limit(TendonCompression)));
    print(formatted(mask.format(9), modulus(ReinforcementModulus), limit(ReinforcementTension),
                    limit(ReinforcementCompression)));
}

/// Lines 9 to 12 hold the names, four to a line.
std::string shapeName(const CurrentMask& mask, SolidShape shape) {
    constexpr int namesPerLine = 4;
    constexpr int pitch = 13;
    const int code = static_cast<int>(shape);
    const int first = pitch * (code % namesPerLine) + 1;
    return columns(mask.msktxt(9 + code / namesPerLine), first, first + pitch - 2);
}

/// A code that names no material gets a blank name.
std::string materialName(const CurrentMask& mask, const SolidPart& part) {
    constexpr int width = 18;
    return part.unknownMaterial ? std::string(width, ' ')
                                : columns(mask.msktxt(12 + static_cast<int>(part.material)), 1, width);
}

void listParts(PrintStream& stream, const SolidSection& section, LengthUnit unit) {
    const CurrentMask mask = loadMask(listMaskFile, partsMask);
    stream.emptyLine();
    printTitle(stream, {mask.msktxt(1), 21, 7});
    stream.Wprint(formatted(mask.format(17), section.name));
    printTableHead(stream, {mask.msktxt(2), mask.msktxt(2 + static_cast<int>(unit))});
    int number = 0;
    for (const SolidPart& part : section.parts)
        stream.Wprint(formatted(mask.format(5 + static_cast<int>(unit)), ++number, shapeName(mask, part.shape),
                                shownLength(part.insertion.y, unit), shownLength(part.insertion.z, unit),
                                materialName(mask, part)));
    stream.Zeilzn(PrintCommand::EndTable);
    Dic_i(stream, section, unit);
}

void listPictureOf(Program& program, const SectionInput& input) {
    const OutputFile file = program.Pofnz();
    Plotter& plotter = program.console().plotter();
    if (input.options.isSolid())
        listSectionPicture(program.print(), plotter, input.solid, input.options.lengthUnit(), file);
    else
        listSectionPicture(program.print(), plotter, input.thin, file);
}

} // namespace

SectionInput Sxvi(Program& program, ListingMode mode) {
    // Reading comes first, so that a missing or damaged file throws before this function has
    // printed anything.
    SectionInput input = Sxvl(program);
    const InputOptions& options = input.options;
    PrintStream& stream = program.print();
    setClockMode(program.console(), ClockMode::Date);
    if (mode == ListingMode::Alone)
        showProgress(program);

    listDescription(program);
    const CurrentMask materials = loadMask(listMaskFile, materialMask);
    stream.Wprint(materials.msktxt(options.isSolid() ? 2 : 1));
    stream.emptyLine();
    // A solid section always lists its materials, if need be with shortened lines; a thin-walled
    // one has nothing to list here without stresses.
    if (options.isSolid() || options.withStresses())
        listMaterials(stream, materials, options);
    if (options.isSolid())
        listParts(stream, input.solid, options.lengthUnit());
    else
        Dun_i(stream, input.thin);
    if (options.isOn(Option::InputPicture))
        listPictureOf(program, input);
    if (options.withStresses())
        listStressInput(stream, options, input.stress);
    return input;
}

} // namespace vx
