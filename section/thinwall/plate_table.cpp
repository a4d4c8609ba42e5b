// The window of kind S: the section's name and its plates, beside a picture that follows every value.
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "framework/screen/saved_screen.h"
#include "section/thinwall/drawing.h"
#include "section/thinwall/window_parts.h"

namespace vx {
namespace {

constexpr int plateTableMask = 10;
constexpr int tableWidth = 44;
constexpr CellRect pictureSurround{2, 48, 22, 32};
constexpr HelpTopic plateHelp{-9, 8};

TableLayout drawFrame(Console& console, int unitNumber) {
    const auto [top, bottom, left, right] = Mxxx(console);
    openWindow(console, Mxxx(console), 19);
    Lmtum2(console, {top, bottom, left, left + tableWidth});
    for (int row = top + 2; const int line : {6, 2, 2 + unitNumber})
        Fnw(console, {row++, left + 1}, tableWidth - 2, msktxt(console, line));
    return {left, 9, ThinSection::maxPlates, bottom, 6};
}

TextItem nameField(ThinSection& section) {
    return {.field = {.cell = {5, 19}, .length = SectionName::width, .help = plateHelp},
            .value = [&] { return section.sectionNameS.trimmed(); },
            .commit =
                [&](const std::string& name) {
                    section.sectionNameS = name;
                    return Next::forward();
                },
            .routes = {{FieldExit::PageUp, Next::finish(FieldExit::PageUp)}}};
}

void addColumns(Table& table, const ThinInput& input, ThinSection& section, TableMode mode) {
    const ElementColumns columns{input, section, section.plates, plateHelp};
    table.add(columns.position(9, &ThinElement::posY));
    table.add(columns.position(17, &ThinElement::posZ));
    const int widthIndex = table.add(columns.width(25));
    const int thicknessIndex = table.add(columns.thickness(32, Next::stay()));

    // The orientation completes a plate, which must have its size by then.
    TextColumn orientation = columns.orientation(39, rdpull(input.console.mask(), 1), mode);
    orientation.commit = [=, &input, &section, store = orientation.commit](int row, const std::string& letter) {
        store(row, letter);
        const ThinElement& plate = section.plates[row];
        if (hasSize(plate))
            return Next::forward();
        showMessage(input.console, ThinMessage::NotPositive);
        return Next::column(checkWidth(plate) ? widthIndex : thicknessIndex);
    };
    table.add(orientation);
    table.add(columns.holes(41));
}

} // namespace

void Dun_styp(const ThinInput& input, ThinSection& section, TableMode mode) {
    Console& console = input.console;
    const auto image = Sarewin(console);
    rdmsk(console, thinInputMasks, plateTableMask);
    const MaskWindow window = Mxxx(console);

    Table table{.layout = drawFrame(console, section.unitNumber()), .maxRows = ThinSection::maxPlates};
    // Axes and marks may reach beyond the picture onto the frames, so those are put back as well.
    const SavedScreen emptyPicture(console, console.geometry().Lmxypi(pictureSurround));
    bindRows(table, section.plates, ThinElement{}, mode, input.texts);
    const int name = table.form.add(nameField(section));
    addColumns(table, input, section, mode);
    bool completing = false; // the last plate, started on the empty row, awaits its orientation
    awaitCompletion(table, completing);
    // Any button has the form displayed again, which is all that this one is for.
    table.form.add(Button{.cell = {window.lastRow, window.firstColumn + 34},
                          .label = input.texts.redrawLabel,
                          .hotPosition = 2,
                          .press = Next::stay});
    table.form.display = [&] {
        emptyPicture.restore();
        drawThinPicture(input.console.plotter(), Winini(49, 5, 4, 3, ViewportKind::Mask), section.plates);
    };
    table.form.check = [&] { return resumeAt(Dun_stes_checkPlates(console, section)); };
    table.form.fieldRoutes = table.form.pageRoutes = {{FieldExit::PageUp, Next::item(name)}};
    table.form.pageHelp = plateHelp;
    tabelle_run(console, table);
}

} // namespace vx
