// A mask with one of everything, for the real-window test and for looking at the mask system by hand:
//
//     sample_mask <resolution class>
//
// It prints each value that it stores, and the exit of the mask.
#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "framework/fields/table.h"
#include "framework/helpfile/help_file.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "framework/shell/shell.h"
#include "platform/os/files.h"
#include "platform/qt/desktop.h"

#include <iostream>

namespace vx {
namespace {

// Row, column, rows, columns: rows 9 to 23 and columns 44 to 78, so it ends at the same corner,
// 23, 78, as the area that runSample() gives Lmtumr().
constexpr CellRect pictureArea{9, 44, 15, 35};

// The values behind the mask. The callbacks of the fields and of the table hold references into
// it, so it must outlive the form.
struct Sample {
    std::string name = toDos("Träger");
    float thickness = 3.5F;
    std::string profile = "IPE 200";
    float stresses = 0;
    // The twelve corners of an I-shaped outline, 40 wide and 60 high, in order round its edge. The
    // first corner is not repeated at the end; drawOutline() closes the ring itself.
    std::vector<PlotPoint> points{{0, 0},   {40, 0}, {40, 6}, {23, 6},  {23, 54}, {35, 54},
                                  {35, 60}, {5, 60}, {5, 54}, {17, 54}, {17, 6},  {0, 6}};
};

// Every commit callback returns this result, so a stored value is printed and the mask moves
// forward. trim() drops the padding of formatFixed(), so 1.5 at width 6 prints as
// "thickness=1.50". std::endl flushes, which a test that waits for each line through a pipe
// depends on.
Next report(std::string_view what, std::string_view value) {
    std::cout << what << "=" << fromDos(trim(value)) << std::endl;
    return Next::forward();
}

// The base name given to the console must be the one from which both file names are built, or the
// console would look for other files.
void writeHelp(Console& console) {
    const HelpFiles files = writeHelpFiles(
        {{1, {.window = {8, 20, 3, 44}, .lines = {"", toDos(" Die Blechdicke liegt zwischen 0 und 10 cm."), ""}}},
         {2, {.window = {8, 20, 3, 44}, .lines = {"", toDos(" In dieser Zeile ist das nicht möglich."), ""}}}});
    console.setHelpBase("sample");
    os::writeFile(helpIndexName("sample"), files.index);
    os::writeFile(helpTextName("sample"), files.text);
}

// Takes the points by value because it appends one; the table's own rows must not gain a
// thirteenth. The area is filled before the check for an empty list, so that removing the last row
// also wipes the old picture, and front() is not reached without a point.
void drawOutline(Console& console, std::vector<PlotPoint> points) {
    Lmfill(console, pictureArea);
    if (points.empty())
        return;
    // Brings the line from the last corner, 0, 6, back to the first, 0, 0.
    points.push_back(points.front());
    Plotter& plotter = console.plotter();
    plotter.Metini({.left = 44, .right = 3, .bottom = 3, .top = 9});
    // The range is fixed: it holds the initial outline, x 0 to 40 and y 0 to 60, with 5 to spare
    // on each side, and does not follow edited points. The upright line at x = 20 runs from -4 to
    // 64, just inside it.
    plotter.Mwscal({-5, 45, -5, 65});
    plotter.Mwpoly(4, 1, points);
    plotter.Mwline(1, 5, 20, -4, 20, 64);
}

// Gives 27 names, "IPE 80" to "IPE 600" in steps of 20. The initial profile of Sample, "IPE 200",
// is the seventh.
ChoiceList profileList() {
    std::vector<std::string> names;
    for (int height = 80; height <= 600; height += 20)
        names.push_back("IPE " + std::to_string(height));
    ChoiceList list = nameList(names, {3, 64}, 12, 10);
    list.mustMatch = true;
    return list;
}

void addFields(Console& console, Form& form, Sample& sample) {
    Fnw(console, {3, 4}, 48, "Bezeichnung                           Profil");
    Fnw(console, {5, 4}, 48, "Dicke [cm]                            Spannungen");
    // The assignment stands inside the call, so what is printed is the value as stored.
    form.add(TextItem{.field = {.cell = {3, 17}, .length = 16},
                      .value = [&] { return sample.name; },
                      .commit = [&](const std::string& name) { return report("name", sample.name = name); }});
    form.add(NumberItem{
        .field = {.cell = {5, 17}, .format = "F6.2", .minimum = 0, .maximum = 10, .help = {-1}},
        .value = [&] { return sample.thickness; },
        .commit = [&](float typed) { return report("thickness", formatFixed(sample.thickness = typed, 6, 2)); }});
    form.add(TextItem{.field = {.cell = {3, 54}, .length = 8, .list = profileList()},
                      .value = [&] { return sample.profile; },
                      .commit = [&](const std::string& name) { return report("profile", sample.profile = name); }});
    // The answer is kept as a number: 0 prints "no" and anything else "yes".
    form.add(NumberItem{
        .field = {.cell = {5, 54}, .format = "I1", .yesNo = true},
        .value = [&] { return sample.stresses; },
        .commit = [&](float typed) { return report("stresses", (sample.stresses = typed) == 0 ? "no" : "yes"); }});
}

// One function serves both coordinates through a pointer to member. That pointer is a parameter,
// so the callbacks copy it; the sample is captured by reference, so that edits reach it. Rows
// count from 0 but are printed from 1: row 5 reports "point 6".
NumberColumn coordinateColumn(Sample& sample, int column, double PlotPoint::*coordinate) {
    return {.field = {.cell = {0, column}, .format = "f8.2"},
            .value = [=, &sample](int row) { return static_cast<float>(sample.points[row].*coordinate); },
            .commit =
                [=, &sample](int row, float typed) {
                    sample.points[row].*coordinate = typed;
                    return report("point " + std::to_string(row + 1), formatFixed(typed, 8, 2));
                }};
}

void runSample(int resolutionClass) {
    Shell shell({.title = "Mustermaske"}, standardDisplay(resolutionClass));
    Console console(shell);
    writeHelp(console);
    Eas_statusLine(console);
    Lmtumr(console, {9, 43}, {23, 78});
    console.mask().begin();
    console.mask().take(
        {.parameters = {9, 3, 2, 38, 9, 12, 11}, .lines = {" Eckpunkte", " Nr      y [cm]     z [cm]"}});

    Sample sample;
    auto& points = sample.points;
    // The callbacks work on the vector itself, so rowCount follows each insertion and removal at
    // once. insert may get a row equal to the size, which appends; remove needs an existing row.
    Table table{.layout = tabelle_frame(console, console.mask()),
                .maxRows = 99,
                .rowCount = [&] { return static_cast<int>(points.size()); },
                .insert = [&](int row) { points.emplace(points.begin() + row); },
                .remove = [&](int row) { points.erase(points.begin() + row); },
                .buttons = {" Raus ", " Einf. ", -2, -2, -2}};
    addFields(console, table.form, sample);
    table.add(coordinateColumn(sample, 11, &PlotPoint::x));
    table.add(coordinateColumn(sample, 22, &PlotPoint::y));
    // Position 2 counts from 1 and so is the B after the leading blank, the letter that Alt+B
    // presses. Edits alone do not redraw the picture; this button does.
    table.form.add(Button{.cell = {table.layout.buttonRow, 28}, .label = " Bild neu ", .hotPosition = 2, .press = [&] {
                              drawOutline(console, points);
                              report("points", std::to_string(points.size()));
                              return Next::stay();
                          }});
    drawOutline(console, points);
    report("exit", std::to_string(static_cast<int>(tabelle_run(console, table))));
}

} // namespace
} // namespace vx

// The first argument is the resolution class. at() throws if it is absent and value() if it is no
// integer, both inside the function handed to runProgram().
int main(int argc, char** argv) {
    return vx::window::runOnDesktop(argc, argv, [](const auto& arguments) {
        return vx::runProgram([&] { vx::runSample(vx::parseInteger(arguments.at(0)).value()); });
    });
}
