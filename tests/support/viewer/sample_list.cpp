// An installation with lists for the viewer.
#include "tests/support/viewer/sample_list.h"

#include "base/code_page.h"
#include "base/format.h"
#include "framework/files/path_file.h"
#include "framework/files/position_names.h"
#include "framework/plot/plotter.h"
#include "framework/plot/recorder.h"
#include "platform/os/files.h"
#include "suite/project/catalogue.h"
#include "suite/project/position_record.h"
#include "suite/project/program_files.h"

namespace vx::test {

namespace {

// Fills a sandbox with a project, its positions and a printed list with pictures. The constructor
// prepares the data, the project and the path entry; `writeList` then writes into the directory
// created there, so it needs a living `ListSandbox`. For each chapter a picture file is drawn
// first, and the print stream then refers to it by name.
std::string recordOf(std::string_view name, std::string_view title) {
    PositionRecord record;
    record.set(PositionRecord::name, name);
    record.set(PositionRecord::title1, toDos(title));
    record.set(PositionRecord::programCode, "K.503");
    return std::string(record.write());
}

/// A T-beam with its dimensions and a hatched stress diagram.
void writePicture(const std::string& path) {
    PlotSettings settings;
    PlotRecorder unused;
    Plotter plotter(settings, unused);
    plotter.Metini(path, {.bottom = 13});
    // The window has to hold the whole drawing: the dimension line lies at -70 and the longest
    // stress line ends at 100.9.
    plotter.Mwscal({-50, 110, -75, 5});
    // A flange 80 wide and 15 deep above a web 30 wide that ends at -60. The first corner is
    // repeated to close the outline.
    const PlotPoint outline[] = {{-40, 0},   {40, 0},    {40, -15},  {15, -15}, {15, -60},
                                 {-15, -60}, {-15, -15}, {-40, -15}, {-40, 0}};
    plotter.Mwpoly(3, 1, outline);
    plotter.Mwline(1, 5, 0, 4, 0, -64);
    // The lengths 25, 30 and 25 add up to the flange width of 80. They are passed in drawing
    // scale, and the factor 1 / scale turns them back into the numbers to be shown.
    const double widths[] = {25 * plotter.scale().x, 30 * plotter.scale().x, 25 * plotter.scale().x};
    plotter.Mmasli(
        {.lengths = widths, .start = plotter.Mwtran(-40, -70), .factor = 1 / plotter.scale().x, .extension = -10});
    plotter.Msetfa_colour(1);
    // Boxes of no height serve as hatching lines. Their width grows linearly from -16.1 at fibre 0
    // through zero at fibre 23 to 25.9 at fibre 60.
    for (int fibre = 0; fibre <= 60; ++fibre)
        plotter.Mwbox(1, 1, 75, -fibre, (fibre - 23) * 0.7, 0);
    plotter.Mwmopl_move(75, -66);
    plotter.Mcplot(toDos("σ = 12.5 MN/m²"));
    plotter.Metend();
}

void printChapter(PrintStream& print, const std::string& picture) {
    using enum PrintCommand;
    print.emptyLine();
    // The 15 matches what follows: heading, blank line, 12 for the picture and a blank line. A
    // taller picture needs a larger number here too.
    print.Zeilzn(KeepTogether, 15);
    print.Zeilzn(Heading, 0, "Darstellung des Querschnitts");
    print.emptyLine();
    print.placePicture(picture, 12);
    print.emptyLine();
    print.Zeilzn(KeepTogether, 8);
    print.Zeilzn(Heading, 0, "Normalspann");
    print.Wprint("Normalspannungen");
    print.emptyLine();
    print.Zeilzn(BeginHead);
    print.Wprint(toDos("  Punkt           y           z           σ      Ausnutzung"));
    print.Wprint(toDos("               [cm]        [cm]     [MN/m²]"));
    print.emptyLine();
    print.Zeilzn(EndHead);
    // Row 30 has zero stress. Row 80 prints 15.00, 60.00, 12.50 and 0.889, so its stress agrees
    // with the label in the picture.
    for (int row = 1; row <= 80; ++row)
        print.Wprint(formatted("(I7,3F12.2,F16.3)", row, 15.0, row * 0.75, row * 0.25 - 7.5, row / 90.0));
    print.Zeilzn(EndTable);
}

} // namespace

ListSandbox::ListSandbox() {
    // This copy overwrites files of the same name, so it comes before anything written by hand.
    addShippedData();
    addProject(1, "Halle Süd");
    PathFile paths;
    paths.Pfadx_writePathEntry(PathGroup::Project, directory);
    paths.save();
    const int record = programRecordNumber("K.503");
    os::writeFile(programNameFile, ProgramName{"sxv1", "QUERSCHNITTSWERTE"}.write({}, record));
    os::writeFile(programVersionFile, ProgramVersion{"4.50m", "01.02.2003"}.write({}, record));
}

void ListSandbox::addProject(int number, const std::string& name) {
    os::createDirectories(projectDirectoryOf('C', number));
    // An empty record stands between the two positions, so a reader has to step over a gap. The
    // second position has no title.
    os::writeFile(projectDirectoryOf('C', number) + "PLANN", recordOf("P1", "Unterzug über dem Erdgeschoss") +
                                                                 std::string(PositionRecord().write()) +
                                                                 recordOf("T 2/a", ""));
    // The catalogue is loaded, extended and written back, so projects added earlier stay in it.
    ProjectCatalogue catalogue = ProjectCatalogue::load('C');
    catalogue.add(number, toDos(name), {});
    os::writeFile(cataloguePath('C'), catalogue.write());
}

void ListSandbox::writeList(int chapters) {
    PrintStream print;
    print.Zeilzn(PrintCommand::BeginList);
    print.Zeilzn(PrintCommand::Heading, 0, "POSITIONSBESCHREIBUNG");
    for (const char* line : {" ", " ", "POS.: P1   QUERSCHNITTSWERTE", " ", " ", "Plattenbalken in Achse B, Feldmitte"})
        print.Fnwz7(line);
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        // Pictures are numbered from 101, clear of the list itself, which is number 3 of the same
        // position. The stream gets the bare file name, the plotter the full path.
        const std::string picture = Posnsr(1, 100 + chapter);
        writePicture(directory + picture);
        printChapter(print, picture);
    }
    print.Zeilzn(PrintCommand::EndList);
    print.save(directory + Posnsr(1, 3));
}

} // namespace vx::test
