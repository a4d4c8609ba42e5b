// Drawing the groups of a mask.
#include "framework/masks/masks.h"

#include "base/code_page.h"
#include "base/text.h"
#include "framework/lists/table_layout.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "platform/os/files.h"

#include <algorithm>
#include <cstdlib>

namespace vx {
namespace {

// Reads a mask from a file, draws its groups in file order and hands them to the console's current
// mask, from which the accessors then answer. The current mask takes a group before it is drawn,
// because a table is drawn from the current mask and not from the group. A fault is shown last,
// over the groups that could still be read. `Lzeich` paints from the same current mask, so the
// picture's mask must have been read by `rdmsk` before.
constexpr Cell faultLineCell{15, 13};
// Small pictures are made for cells of this height, and stand in the middle of higher ones.
constexpr int pictureCellHeight = 14;

Colour colourOr(int index, Colour fallback) {
    return index == 0 ? fallback : static_cast<Colour>(index);
}

// One line per row from the top of `area`. The number of lines decides how far down it goes; the
// area's row count is not consulted.
void printLines(Screen& screen, CellRect area, const std::vector<std::string>& lines, Ink ink, TextSetting mode) {
    Cell at = area.topLeft();
    for (const std::string& line : lines) {
        Lmprin(screen, at, area.columns, line, ink, mode);
        ++at.row;
    }
}

void drawBox(Screen& screen, CellRect area, const std::vector<std::string>& lines, Ink ink) {
    Lmphel(screen, area);
    printLines(screen, area, lines, ink, TextSetting::Inset);
    Lmphel(screen, area, PanelFill::Keep);
}

void drawFrames(Screen& screen, const MaskGroup& group) {
    const ScreenGeometry& geometry = screen.geometry();
    // Parameter 1 is the number of leading lines that are no frames: with 2 and five lines,
    // `lines[2]` to `lines[4]` are drawn.
    for (auto line = static_cast<std::size_t>(group.parameter(1)); line < group.lines.size(); ++line) {
        const MaskFrame frame = parseMaskFrame(group.lines[line]);
        const auto [left, top, right, bottom] = frame.offsets;
        const PixelOffsets offsets{geometry.dostoqw_scaleX(left), geometry.dostoqw_scaleY(top),
                                   geometry.dostoqw_scaleX(right), geometry.dostoqw_scaleY(bottom)};
        Lmumra(screen, frame.first, frame.last, offsets, static_cast<Colour>(frame.colour),
               static_cast<RectStyle>(frame.kind));
    }
}

std::string firstLine(const MaskGroup& group) {
    return std::string(trimRight(padded(group.lines.front(), group.parameter(4))));
}

void drawGroup(Console& console, const MaskGroup& group, bool boxesAsMessages) {
    switch (group.type) {
    case GroupType::Text:
        printLines(console, group.area(), group.lines, maskInk, TextSetting::Label);
        break;
    case GroupType::Box:
        // `firstLine` takes `front()`, which needs a line.
        if (group.lines.empty())
            break;
        // The message box gets the first line alone, without its trailing blanks; the box on the
        // screen gets them all.
        if (boxesAsMessages)
            window::showMessage({"Fehler", fromDos(firstLine(group)), window::MessageIcon::Error});
        else
            drawBox(console, group.area(), group.lines,
                    {colourOr(group.parameter(5), panelInk.text), colourOr(group.parameter(6), panelInk.background)});
        break;
    case GroupType::Graphic:
        showMetafile(console, firstLine(group), group.graphicArea());
        break;
    case GroupType::Frames:
        drawFrames(console, group);
        break;
    case GroupType::Table:
        tabelle_frame(console, console.mask());
        break;
    default:
        break;
    }
}

void showFault(Console& console, const std::string& line) {
    console.mask().noteFault(line);
    const SavedScreen saved(console);
    // One row, one cell per DOS character: a line of 56 characters covers columns 13 to 68.
    drawBox(console, {faultLineCell.row, faultLineCell.column, 1, static_cast<int>(line.size())}, {line}, panelInk);
    Lmtama(console);
}

} // namespace

void rdmsk(Console& console, std::string_view fileName, int number) {
    // Parsed before `begin`, so a file that cannot be read throws while the previous mask is still
    // the current one.
    const MaskReading reading = parseMask(os::readFile(fileName), std::abs(number));
    console.mask().begin(fileName, std::abs(number));
    for (const MaskGroup& group : reading.mask.groups) {
        console.mask().take(group);
        drawGroup(console, group, number < 0);
    }
    if (reading.fault)
        showFault(console, describeMaskFault(*reading.fault, fileName, reading.mask.number));
}

std::string msktxt(const Console& console, int number) {
    return console.mask().msktxt(number);
}

int mskpar(const Console& console, int number) {
    return console.mask().mskpar(number);
}

void setpar(Console& console, int number, int value) {
    console.mask().setpar(number, value);
}

MaskWindow Mxxx(const Console& console) {
    return console.mask().Mxxx();
}

void Lzeich(Console& console, Cell at) {
    const CurrentMask& mask = console.mask();
    const window::Rect cell = console.geometry().Lmxypi(at);
    // A cell 16 pixels high puts the picture (16 - 14) / 2 = 1 pixel below its top.
    const int top = cell.top + (cell.height() - pictureCellHeight) / 2;
    // Parameter 5 colours the pixels marked '1', with 0 raised to 1 so that they always show.
    // Parameter 6 colours the others, and there 0 leaves the screen as it is.
    const int set = std::max(mask.mskpar(5), 1);
    const int unset = mask.mskpar(6);
    // Parameters 3 and 4 are height and width in pixels. The limits keep `line[x]` within the 80
    // characters of a text line.
    for (int y = 0; y < std::min(mask.mskpar(3), maskMaxLines); ++y) {
        const std::string line = mask.msktxt(y + 1);
        for (int x = 0; x < std::min(mask.mskpar(4), maskLineWidth); ++x)
            if (const int index = line[x] == '1' ? set : unset; index != 0)
                eboxf(console, window::Rect::at({cell.left + x, top + y}, {1, 1}), static_cast<Colour>(index));
    }
}

} // namespace vx
