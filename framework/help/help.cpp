// Looking a topic up in the help files, and showing it in a dialog or on the mask.
#include "framework/help/help.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "framework/helpfile/help_file.h"
#include "framework/screen/frames.h"
#include "platform/os/files.h"

#include <algorithm>

namespace vx {
namespace {

// Row 18, column 10, three rows of 44 columns: a blank line, the message and another blank line.
// Both messages come to 42 characters.
constexpr CellRect complaintWindow{18, 10, 3, 44};
constexpr int fileNameWidth = 14;

struct HelpPage {
    std::optional<HelpEntry> text;
    std::optional<HelpEntry> picture;
};

/// Why a topic cannot be shown, in DOS text.
struct Complaint {
    std::string text;
};

// Only a file error becomes a complaint; anything else passes through `Lmhelp` to its caller. A
// help file's name has at most 9 + 4 = 13 characters and so fits the 14 of the message.
std::string readHelpFile(const std::string& name) try { return os::readFile(name); } catch (const os::FileError&) {
    throw Complaint{"HILFEFILE \"" + padded(name, fileNameWidth) + "\" NICHT VORHANDEN"};
}

HelpPage lookUp(std::string_view base, HelpTopic topic) {
    // The text file is read only when a text is asked for, so a topic with just a picture needs
    // only the index.
    HelpFiles files{readHelpFile(helpIndexName(base)), {}};
    HelpPage page;
    if (topic.text != 0) {
        files.text = readHelpFile(helpTextName(base));
        page.text = parseHelpText(files, topic.text);
    }
    if (topic.graphic > 0)
        page.picture = parseHelpPicture(files.index, topic.graphic);
    // A topic counts as a whole: if it names both a text and a picture and one is missing, neither
    // is shown.
    if ((topic.text != 0 && !page.text) || (topic.graphic > 0 && !page.picture))
        throw Complaint{"HILFENR. " + formatInteger(topic.text, 3) + " FALSCH BZW. NICHT BESCHRIEBEN"};
    return page;
}

/// The smallest window that holds the text and the picture.
CellRect windowOf(const HelpPage& page) {
    // Needs at least one part, which `lookUp` ensures by throwing for a missing one. With only one
    // part both rectangles are the same, and the result is that window.
    const CellRect text = (page.text ? page.text : page.picture)->window;
    const CellRect picture = page.picture ? page.picture->window : text;
    const int row = std::min(text.row, picture.row);
    const int column = std::min(text.column, picture.column);
    // The last row and column belong to the window, hence the + 1: a text on rows 5 to 10 and a
    // picture on rows 8 to 14 give row 5 and 14 + 1 - 5 = 10 rows.
    return {row, column, std::max(text.lastRow(), picture.lastRow()) + 1 - row,
            std::max(text.lastColumn(), picture.lastColumn()) + 1 - column};
}

void showHelpDialog(Screen& screen, const HelpPage& page, HelpMode mode) {
    // Every mode but `Help` gets the remark dialog, which is also where complaints from the two
    // mask modes appear.
    auto dialog = createDialog(mode == HelpMode::Help ? DialogId::Help : DialogId::Remark);
    if (!dialog)
        return;
    const ScreenGeometry& geometry = screen.geometry();
    const window::Rect covered = geometry.Lmxypi(windowOf(page));
    // The canvas has its origin at the corner of `covered`, so screen pixels are shifted by that
    // corner before drawing.
    const auto pixelsOf = [&](CellRect cells) {
        const window::Rect box = geometry.Lmxypi(cells);
        return window::Rect::at({box.left - covered.left, box.top - covered.top}, box.size());
    };

    window::Canvas& canvas = dialog->coverWithCanvas(covered);
    if (page.text) {
        window::Point at = pixelsOf(page.text->window).topLeft();
        for (const std::string& line : page.text->lines) {
            canvas.drawText(at, fromDos(untilNul(line)), window::standardColour(0));
            at.y += geometry.cellHeight();
        }
    }
    if (page.picture && !drawMetafileInDialog(canvas, pixelsOf(page.picture->window), page.picture->metafile)) {
        // The dialog goes first, together with any text already drawn in it; the message then
        // takes its place instead of waiting behind it.
        dialog.reset();
        window::showMessage({"Fehler:", fromDos(trim(page.picture->metafile)) + ": Fehler beim Öffnen von Metafile!",
                             window::MessageIcon::Error});
        return;
    }
    dialog->waitCommand();
}

void drawHelpBox(Screen& screen, const HelpEntry& text) {
    // The order matters: the fill would wipe out the lines, so it comes first, and the frame
    // follows with `Keep` once they are written.
    Lmfill(screen, text.window, Colour::PanelFace);
    Cell at = text.window.topLeft();
    for (const std::string& line : text.lines) {
        Lmseti(screen, at, line, panelInk);
        ++at.row;
    }
    Lmphel(screen, text.window, PanelFill::Keep);
}

void drawOnMask(Screen& screen, const HelpPage& page, HelpMode mode) {
    if (page.text && mode == HelpMode::OnMask)
        drawHelpBox(screen, *page.text);
    if (!page.picture)
        return;
    // The panel lies under the picture and must be drawn before it. `GraphicOnly` leaves out both
    // the panel and the text.
    if (mode == HelpMode::OnMask)
        Lmphel(screen, page.picture->window);
    showMetafile(screen, page.picture->metafile, page.picture->window);
}

} // namespace

void Lmhelp(Screen& screen, std::string_view base, HelpTopic topic, HelpMode mode) {
    if (topic.text == 0 && topic.graphic <= 0)
        return;
    try {
        const HelpPage page = lookUp(base, topic);
        if (mode == HelpMode::Help || mode == HelpMode::Remark)
            showHelpDialog(screen, page, mode);
        else
            drawOnMask(screen, page, mode);
    } catch (const Complaint& complaint) {
        // The dialog code reads the complaint as an ordinary help text without a picture, so it
        // needs no drawing of its own.
        showHelpDialog(screen, {HelpEntry{complaintWindow, {"", complaint.text, ""}, {}}, std::nullopt}, mode);
    }
}

} // namespace vx
