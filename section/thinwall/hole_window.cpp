// The table of an element's holes, beside a picture of the element. Plates and round tubes have no side column.
#include "base/small_numbers.h"
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "framework/screen/saved_screen.h"
#include "section/thinwall/drawing.h"
#include "section/thinwall/holes.h"
#include "section/thinwall/window_parts.h"

namespace vx {
namespace {

constexpr int profileHolesMask = 8;
constexpr int plateHolesMask = 11;
constexpr int tableWidth = 29;
constexpr CellRect pictureArea{7, 44, 13, 30};

/// What differs between the windows of plates, round tubes and other profiles.
struct HoleLayout {
    int captionLine = 0; ///< of the mask
    int unitLines = 0;   ///< the line before those of the three units
    int positionOffset = 0;
    int sizeOffset = 0;
    HelpTopic help;
};

HoleLayout layoutFor(const ThinElement& element) {
    if (!element.rolled)
        return element.liesAlongY() ? HoleLayout{2, 3, 4, 12, HelpTopic{-13, 12}}
                                    : HoleLayout{3, 3, 4, 12, HelpTopic{-15, 14}};
    return isRoundTube(element) ? HoleLayout{6, 6, 12, 20, HelpTopic{-4}} : HoleLayout{2, 2, 11, 20, HelpTopic{-4}};
}

int sideListNumber(ShapeKind kind) {
    return kind == ShapeKind::RectangularTube ? 3 : kind == ShapeKind::Angle || kind == ShapeKind::T ? 2 : 1;
}

NumberColumn sideColumn(const CurrentMask& mask, ThinElement& element, HelpTopic help) {
    const MaskWindow window = mask.Mxxx();
    const ChoiceList sides = rdpull(mask, sideListNumber(element.profile.kind()));
    return {
        .field = {.cell = {0, window.firstColumn + 7}, .format = "f1.0", .value = 1, .help = help},
        .value = [&element](int row) { return static_cast<float>(element.holes[row].sideCode); },
        .commit =
            [&element](int row, float side) {
                element.holes[row].sideCode = static_cast<std::int32_t>(std::lround(side));
                return Next::forward();
            },
        .list = [=](int, int screenRow) { return placedBeside(sides, screenRow, window.firstColumn + 10, statusRow); }};
}

NumberColumn positionColumn(Console& console, const ElementDisplay& display, ThinElement& element, NumberField field) {
    const bool isAngle = isRoundTube(element);
    field.format = isAngle ? "f3.0" : display.positionFormat.trimmed();
    return lengthColumn(field, isAngle ? 1 : display.factor, element.holes, &ThinHole::position,
                        [&](const ThinHole& hole) { return follow(console, checkHolePlace(element, hole)); });
}

NumberColumn sizeColumn(Console& console, const ElementDisplay& display, ThinElement& element, NumberField field) {
    field.format = display.sizeFormat.trimmed();
    return lengthColumn(field, display.factor, element.holes, &ThinHole::size,
                        [&](const ThinHole& hole) { return follow(console, checkHole(element, hole)); });
}

Next finalCheck(Console& console, const ThinElement& element, int sizeIndex) {
    const std::optional<ThinComplaint> complaint = checkHoles(element);
    if (!complaint)
        return Next::forward();
    showMessage(console, complaint->message);
    if (complaint->message == ThinMessage::PlateCutThrough)
        return resumeAt(complaint);
    return resumeAt(complaint, complaint->message == ThinMessage::NotPositive ? sizeIndex : sizeIndex - 1);
}

TableLayout drawFrame(Console& console, const HoleLayout& layout, int unitNumber) {
    const auto [top, bottom, left, right] = Mxxx(console);
    openWindow(console, Mxxx(console), 14);
    Lmtum2(console, {top, bottom, left, left + tableWidth});
    Fnw(console, {top + 2, left + 1}, tableWidth - 2, msktxt(console, layout.captionLine));
    Fnw(console, {top + 3, left + 1}, tableWidth - 2, msktxt(console, layout.unitLines + unitNumber));
    return {left, top + 5, ThinElement::maxHoles, bottom, left + 1};
}

} // namespace

void Dun_wloc_holeWindow(const ThinInput& input, const ThinSection& section, ThinElement& element) {
    Console& console = input.console;
    const auto image = Sarewin(console);
    rdmsk(console, thinInputMasks, element.rolled ? profileHolesMask : plateHolesMask);
    const HoleLayout layout = layoutFor(element);
    Table table{.layout = drawFrame(console, layout, section.unitNumber()), .maxRows = ThinElement::maxHoles};
    const int left = table.layout.left;
    bindRows(table, element.holes, ThinHole{.sideCode = element.rolled ? 1 : 0}, TableMode::Full, input.texts);

    if (element.rolled && !isRoundTube(element))
        table.add(sideColumn(console.mask(), element, layout.help));
    const auto fieldAt = [&](int offset) { return NumberField{.cell = {0, left + offset}, .help = layout.help}; };
    table.add(positionColumn(console, section.display, element, fieldAt(layout.positionOffset)));
    const int sizeIndex = table.add(sizeColumn(console, section.display, element, fieldAt(layout.sizeOffset)));
    if (element.rolled)
        table.form.add(Button{.cell = {table.layout.buttonRow, left + 14},
                              .label = input.texts.sketchLabel,
                              .hotPosition = 2,
                              .press = [&] {
                                  showProfileSketch(input, element.profile);
                                  return Next::stay();
                              }});
    table.form.display = [&] {
        Lmfill(console, pictureArea);
        Dun_wzlo_holePicture(input.console.plotter(), element);
    };
    table.form.check = [&] { return finalCheck(console, element, sizeIndex); };
    table.form.fieldRoutes = table.form.pageRoutes = {{FieldExit::PageUp, Next::toRow(0)}};
    table.form.pageHelp = layout.help;
    tabelle_run(console, table);
    std::erase_if(element.holes, [](const ThinHole& hole) { return Ird_signReal(hole.size) == 0; });
}

} // namespace vx
