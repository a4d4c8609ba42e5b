// A program for trying the Qt back end: it shows every character and prints each event on a line of its own.
// F1 opens a dialog with a canvas, F11 the save question, and Alt+q ends it; with an argument it only asks and ends.
#include <iostream>
#include <numbers>

#include "base/code_page.h"
#include "framework/shell/shell.h"
#include "platform/qt/desktop.h"

namespace vx {
namespace {

using window::standardColour;

// Rows count from 1: row 1 starts at y = textTop, row 2 one cell height lower. The text begins one
// cell width in from the left edge.
void write(window::Canvas& canvas, int row, std::string_view text) {
    const window::TextGrid& grid = canvas.grid();
    canvas.drawText({grid.cell.width, (row - 1) * grid.cell.height + grid.textTop}, text, standardColour(0));
}

void showCharacters(window::Canvas& canvas) {
    std::string all;
    // The counter is an int because a char could never reach 256, and the loop would not end.
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    // The 256 codes are cut into four rows of 64, drawn in rows 2 to 5; row index 1, for example,
    // shows codes 64 to 127 in canvas row 3.
    for (int row = 0; row < 4; ++row)
        write(canvas, 2 + row, fromDos(all.substr(row * 64, 64)));
    // The box lines fill rows 7 to 10 without a gap, so that broken joins between neighbouring
    // cells can be seen.
    int row = 7;
    for (const char* line :
         {"╔════╤════╦══╗ ┌─┬─╥─┐", "║ Äg │ 12 ║ß ║ ├─┼─╫─┤", "╟────┼────╫──╢ ╞═╪═╬═╡", "╚════╧════╩══╝ └─┴─╨─┘"})
        write(canvas, row++, line);
}

void showPicture(Shell& shell) {
    const window::Size cell = shell.canvas().grid().cell;
    const auto dialog = createDialog(DialogId::Help);
    window::Canvas& canvas =
        dialog->coverWithCanvas(window::Rect::at({cell.width, 12 * cell.height}, {50 * cell.width, 8 * cell.height}));
    write(canvas, 1, "Höhe des Trägers");
    // The arc covers three quarters of an ellipse with radii 60 and 30. The pattern 0xFF00 has
    // eight bits set and eight clear, which gives even dashes.
    canvas.drawArc({{150, 70}, 60, 30, 0, 1.5 * std::numbers::pi}, {standardColour(1), 0xFF00});
    canvas.drawLabel({40, 100}, "h = 40", 14, std::numbers::pi / 2, standardColour(4));
    // This wait keeps the dialog on the screen; without it the dialog would go out of scope as
    // soon as it was drawn.
    dialog->waitCommand();
}

void askToSave() {
    std::cout << "answer " << runDialog(DialogId::TemporarySave, TemporarySpeichernDlg) << std::endl;
}

void probe(bool onlyAsk) {
    const auto shell = iniqwwin_init({.title = "Probe", .programCode = "K.503"});
    showCharacters(shell->canvas());
    if (onlyAsk)
        return askToSave();
    // Here and below, std::endl flushes, so that a reader at the other end of a pipe gets each
    // line at once.
    std::cout << "ready" << std::endl;
    for (;;) {
        const ShellEvent event = shell->pollWindowEvent(toDos("Träger"));
        if (event.kind == EventKind::Alt && event.character == 'q')
            return;
        // The order of the cases matters. F1 is caught before the general key case, and a
        // character from the blank upwards is printed as itself; a control character such as Enter
        // falls through and shows its scan code.
        if (event.kind == EventKind::Save)
            askToSave();
        else if (event.scan == scan::f1)
            showPicture(*shell);
        else if (event.kind == EventKind::Paste)
            std::cout << "paste " << fromDos(event.text) << std::endl;
        else if (event.mouse.isClick())
            std::cout << "click " << static_cast<int>(event.mouse.buttons) << std::endl;
        else if (event.kind == EventKind::Character && event.character >= ' ')
            std::cout << fromDos(std::string(1, static_cast<char>(event.character))) << std::endl;
        else if (event.isKey())
            std::cout << "scan " << event.scan << std::endl;
    }
}

} // namespace
} // namespace vx

int main(int argc, char** argv) {
    return vx::window::runOnDesktop(
        argc, argv, [](const auto& arguments) { return vx::runProgram([&] { vx::probe(!arguments.empty()); }); });
}
