// The screen from which a position is handed over to the computation.
#include "framework/startmask/batch_screen.h"

#include "base/code_page.h"
#include "framework/batch/batch_list.h"
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "framework/screen/status_line.h"
#include "framework/startmask/opening.h"
#include "framework/startmask/position_picker.h"
#include "platform/os/files.h"

namespace vx {
namespace {

constexpr int batchMask = 44;

/// The text lines of the mask. The first three are the captions of `runKinds`.
enum TextLine { StartCaption = 4, NumberingLabel, FirstPageLabel, NotFoundMessage, NoInputMessage };
constexpr int captionWidth = 25;
constexpr int notFoundWidth = 26;
constexpr int noInputWidth = 32;

constexpr int firstColumn = 15;
constexpr Cell nameCell{6, firstColumn};
constexpr int starButtonColumn = 34;
constexpr Cell startCell{8, firstColumn};
constexpr int firstKindRow = 11;
constexpr Cell numberingCell{16, 36};
constexpr Cell firstPageCell{18, 33};

constexpr std::array runKinds{PrintMode::Batch, PrintMode::Printer, PrintMode::Screen};

/// What the user sets besides the position.
struct RunChoice {
    PrintMode mode = PrintMode::Screen;
    // Used as a yes/no value: 1 asks for page numbers and makes the first page a question of its
    // own.
    std::int32_t numbered = 0;
    std::int32_t firstPage = 1;

    bool asksNumbering() const { return mode == PrintMode::Printer; }
    // Depends on both answers, so choosing another run kind hides this field too, although
    // `numbered` keeps its value.
    bool asksFirstPage() const { return asksNumbering() && numbered == 1; }
};

// The buttons keep a reference to `choice`, which must therefore outlive the form; Stapeiqw
// declares it first.
void addButtons(Form& form, const CurrentMask& mask, RunChoice& choice) {
    // The lower bound keeps the arrow's place, width - 2, at 1 or more; the upper one is the width
    // of the captions.
    const int width = std::clamp(mask.mskpar(4), 3, captionWidth);
    std::string start = padded(mask.msktxt(StartCaption), width);
    overwrite(start, width - 2, toDos("»"));
    // Finishing makes runForm return to the loop in Stapeiqw, which opens the position and starts
    // the run.
    form.add(Button{startCell, start, width - 2, [] { return Next::finish(); }});
    for (int kind = 0; kind < std::ssize(runKinds); ++kind)
        form.add(Button{.cell = {firstKindRow + kind, firstColumn},
                        .label = padded(mask.msktxt(kind + 1), width),
                        .hotPosition = width - 1,
                        .press =
                            [&choice, kind] {
                                choice.mode = runKinds[kind];
                                return Next::stay();
                            },
                        .down = [&choice, kind] { return choice.mode == runKinds[kind]; }});
}

void addPageFields(Form& form, Console& console, const CurrentMask& mask, RunChoice& choice) {
    form.add(integerItem({.cell = numberingCell, .format = "I1", .minimum = 0, .maximum = 1, .yesNo = true},
                         choice.numbered, [&choice] { return choice.asksNumbering(); }));
    form.add(integerItem({.cell = firstPageCell, .format = "I4", .defaultValue = 1, .minimum = 0}, choice.firstPage,
                         [&choice] { return choice.asksFirstPage(); }));
    // Writes the captions even when they do not apply: the empty text covers the one left from an
    // earlier choice over the full 25 columns.
    form.display = [&] {
        Fnw(console, {numberingCell.row, firstColumn}, captionWidth,
            choice.asksNumbering() ? mask.msktxt(NumberingLabel) : "");
        Fnw(console, {firstPageCell.row, firstColumn}, captionWidth,
            choice.asksFirstPage() ? mask.msktxt(FirstPageLabel) : "");
    };
}

// Leaves everything the next program needs in the shared values and in files, and only then chains
// to it. Nothing after the chain call would run.
[[noreturn]] void startRun(Program& program, RunChoice choice) {
    program.print().setMode(choice.mode);
    BatchValues& values = program.batch();
    values.setSeparateList(choice.mode != PrintMode::Batch);
    values.batchWords = {1, 1};
    values.flag = 0;
    // Only a printer run stores the page settings; for the other kinds the stored ones stay as
    // they were.
    if (choice.mode == PrintMode::Printer)
        RW_Page_dbs(0, &choice.numbered, &choice.firstPage);
    else
        values.pageWords[0] = 0;

    const Position& position = program.position();
    // The computation takes its work from a batch list, so the single position is handed over as a
    // list with one entry.
    const BatchList list{{{position.name, position.programCode, position.number, 0}}};
    os::replaceFile(program.paths().fullName(PathGroup::Work, batchListName), list.write());
    writeHandOverFiles(program, program.identity().title);
    Chai30_exitAndChain(program, program.identity().programFiles.at(currentHeader(program).programIndex));
}

} // namespace

// Returns only when the user leaves the form. A successful start ends in startRun, which does not
// come back.
void Stapeiqw(Program& program) {
    Console& console = program.console();
    Eas_statusLine(console);
    rdmsk(console, startMaskFile, batchMask);
    const CurrentMask mask = console.mask(); // the selection list brings its own
    RunChoice choice;
    // With 1 the call fills in the settings of the last printer run, so the fields open with them;
    // startRun passes 0 to store them.
    RW_Page_dbs(1, &choice.numbered, &choice.firstPage);

    PositionPicker picker(program, {.accept = Accept::Complete,
                                    .notFound = padded(mask.msktxt(NotFoundMessage), notFoundWidth),
                                    .noInput = padded(mask.msktxt(NoInputMessage), noInputWidth),
                                    .selectionLeaves = true});
    // PageUp leads out from the fields as well as from the page as a whole.
    const Routes leaving{{FieldExit::PageUp, Next::leave(FieldExit::PageUp)}};
    Form form{.fieldRoutes = leaving, .pageRoutes = leaving};
    picker.addTo(form, nameCell, starButtonColumn);
    addButtons(form, mask, choice);
    addPageFields(form, console, mask, choice);

    // When the position cannot be opened the form runs again, with the choices made so far still
    // in `choice`. The picker's position is read only after the form was accepted.
    while (isAccepted(runForm(console, form)))
        if (openPosition(program, *picker.position(), Opening::Read))
            startRun(program, choice);
}

} // namespace vx
