// Reads a list and everything that goes with it.
#include "companions/viewer/pages/report.h"

#include "base/code_page.h"
#include "base/format.h"
#include "companions/viewer/pages/paper.h"
#include "framework/print/headings.h"
#include "platform/os/files.h"
#include "suite/project/program_files.h"
#include "suite/services/kitbase.h"

#include <algorithm>

namespace vx::viewer {

namespace {

/// What the head and foot of the pages say. Texts are DOS text.
struct Imprint {
    std::string position;
    std::string firstTitle;
    std::string secondTitle;
    std::string program;
    std::string version;
    // Zero switches page numbers off in frameOf; with any other value they start at firstPage.
    std::int32_t numbered = 1;
    std::int32_t firstPage = 1;
};

/// The imprint of a list that does not bring its own.
Imprint defaultImprint(const std::optional<PositionRecord>& position) {
    Imprint imprint;
    // Called before the test for a position, so that a list without one gets its numbering from
    // here too.
    RW_Page_dbs(1, &imprint.numbered, &imprint.firstPage);
    if (!position)
        return imprint;
    imprint.position = position->text(PositionRecord::name);
    imprint.firstTitle = position->text(PositionRecord::title1);
    // The suite puts a point into the last column of a first title that does not reach it.
    if (imprint.firstTitle.size() == titleWidth && imprint.firstTitle.ends_with(" ."))
        imprint.firstTitle = trimRight(columns(imprint.firstTitle, 1, titleWidth - 1));
    imprint.secondTitle = position->text(PositionRecord::title2);
    // The title is stored before the version file is read. A failure there keeps the title and
    // leaves the version empty, and frameOf then shows the title alone.
    try {
        const int record = programRecordNumber(position->text(PositionRecord::programCode));
        imprint.program = ProgramName::parse(os::readFile(programNameFile), record).title;
        imprint.version = ProgramVersion::parse(os::readFile(programVersionFile), record).version;
    } catch (const Error&) {
        // The results are worth showing without the program's name.
    }
    return imprint;
}

/// Only the records before the first line count: a page number at a list's end is meant for the next list.
void applyOpeningRecords(Imprint& imprint, const PrintList& list) {
    // Later records overwrite earlier ones, and control records of other kinds are passed over.
    // With PageNumber 5, a line and then PageNumber 9, the first page is 5.
    for (const PrintRecord& record : list) {
        const auto* control = std::get_if<ControlRecord>(&record);
        if (!control)
            return;
        switch (control->command) {
        case PrintCommand::PageNumbering:
            imprint.numbered = control->argument;
            break;
        case PrintCommand::PageNumber:
            imprint.firstPage = control->argument;
            break;
        case PrintCommand::PositionName:
            imprint.position = control->text;
            break;
        case PrintCommand::FirstTitle:
            imprint.firstTitle = control->text;
            break;
        case PrintCommand::SecondTitle:
            imprint.secondTitle = control->text;
            break;
        case PrintCommand::ProgramTitle:
            imprint.program = control->text;
            break;
        case PrintCommand::ProgramVersion:
            imprint.version = control->text;
            break;
        default:
            break;
        }
    }
}

// The text is cut at its NUL before it is trimmed, because only then do blanks in front of the NUL
// stand at the end.
std::string shown(std::string_view dos) {
    return fromDos(trim(untilNul(dos)));
}

/// The parts that are not empty, in a row.
std::string joined(std::initializer_list<std::string> parts) {
    // A separator needs text on both sides: "A", "" and "B" give "A · B", and an empty first part
    // leaves no dot in front.
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() || part.empty() ? "" : " · ") + part;
    return line;
}

// Emptiness is judged on the shown text, so a field of nothing but blanks counts as empty. Without
// a project name the program's title takes its place.
PageFrame frameOf(const ListLocation& location, const Imprint& imprint, const os::LocalTime& written) {
    const Headings headings = Headings::read(imprint.program, imprint.version);
    const std::string position = shown(imprint.position);
    const std::string project = shown(location.projectName);
    PageFrame frame{
        .project = project.empty() ? shown(imprint.program) : "Projekt: " + project,
        .position =
            joined({position.empty() ? "" : "Pos. " + position, shown(imprint.firstTitle), shown(imprint.secondTitle)}),
        .program =
            joined({"Vestrix PK", shown(shown(imprint.version).empty() ? imprint.program : headings.printHeader)}),
        .date = formatted("(I2.2,'.',I2.2,'.',I4)", written.day, written.month, written.year),
    };
    // The transform does not check the room in office, so footers must not hold more than its
    // three texts.
    std::ranges::transform(headings.footers, frame.office.begin(), shown);
    // A first page of 0 or less becomes 1.
    if (imprint.numbered != 0)
        frame.firstPageNumber = std::max(imprint.firstPage, 1);
    return frame;
}

// The name comes from the list and is DOS text already, so only the complaint is converted.
PageItem noteOnPicture(std::string_view name, const std::string& complaint) {
    return {ItemKind::Text, "*** Bild " + std::string(name) + ' ' + toDos(complaint) + " ***"};
}

std::vector<PageItem> loadPicture(const ListLocation& location, const StrokeFont& font, std::string_view name,
                                  int rows) {
    // The name is appended to the list's directory, so anything but a plain file name becomes a
    // note before a file is opened.
    if (!os::isPlainName(name))
        return {noteOnPicture(name, "hat keinen zulässigen Dateinamen")};
    // Only os::FileError becomes a note here; other exceptions pass through paginate to the caller
    // of loadReport.
    try {
        const Metafile metafile = os::parseFile(location.directory + std::string(name), parseMetafile);
        std::vector<PageItem> items{{ItemKind::Figure, {}, std::make_shared<Figure>(makeFigure(metafile, font, rows))}};
        if (metafile.damaged)
            items.push_back(noteOnPicture(name, "ist beschädigt und unvollständig"));
        return items;
    } catch (const os::FileError&) {
        return {noteOnPicture(name, "fehlt oder ist nicht lesbar")};
    }
}

} // namespace

std::string Report::title() const {
    return joined({frame.position, frame.project});
}

Report loadReport(const ListLocation& location) {
    // No separator is put in between, so directory has to end with one.
    const std::string path = location.directory + location.fileName;
    // Without a position the advice to calculate it first would make no sense, so a missing
    // library list is left to os::readFile.
    if (location.position && !os::exists(path))
        throw Error("Zur Position \"" + shown(location.position->text(PositionRecord::name)) +
                    "\" gibt es noch keine Liste. Bitte berechnen Sie die Position zuerst.");
    const PrintList list = parsePrintList(os::readFile(path));
    // The defaults come first, because the list's own opening records are to overwrite them.
    Imprint imprint = defaultImprint(location.position);
    applyOpeningRecords(imprint, list);

    // The font is read for the first picture and kept for the others, so a list without pictures
    // does not need it. The lambda refers to local variables and must not outlive this call.
    std::optional<StrokeFont> font;
    const auto pictures = [&](const std::string& name, int rows) {
        if (!font)
            font = readStrokeFont();
        return loadPicture(location, *font, name, rows);
    };
    return {location, frameOf(location, imprint, os::modificationTime(path)),
            paginate(list, pictures, paper::bodyRows)};
}

} // namespace vx::viewer
