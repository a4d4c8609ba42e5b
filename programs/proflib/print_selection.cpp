// The print selection: where the list goes, and which profiles it holds.
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "framework/screen/status_line.h"
#include "programs/proflib/library_list.h"
#include "programs/proflib/screens.h"
#include "programs/proflib/window_parts.h"
#include "suite/services/kitbase.h"

namespace vx {
namespace {

// Lets the user choose what the library list holds and where it goes, then writes it and chains to
// the viewer. Stkat3 reads the library and the page settings, and PrintSelection::run changes a
// PrintChoice in place through a form. The form's lambdas look at that choice when they are
// called, so a button that flips a switch also decides which masks and fields are in use. The
// marks field depends on the family field, which sets whose profiles are marked. Once the user
// accepts, Stkata_printList saves the list, records the print mode and does not return.
constexpr int selectionMask = 50;
constexpr int marksMask = 51;
constexpr int numberingMask = 52;
constexpr int firstPageMask = 53;
constexpr HelpTopic printHelp{-70};

/// All that comes and goes with the buttons.
constexpr CellRect changingArea{8, 3, 17, 77};
// Lies wholly inside changingArea, rows 9 to 23 within rows 8 to 24, so the fill in display() also
// removes this window when the whole library is chosen again.
constexpr CellRect marksWindow{9, 35, 15, 43};
constexpr int buttonWidth = 16;
constexpr int visibleEntries = 13;

class PrintSelection {
public:
    // Keeps references only: the library and the choice have to outlive this object, and the
    // choice changes while the form runs, even if the user then leaves.
    PrintSelection(Console& console, const ProfileLibrary& library, PrintChoice& choice)
        : console_(console), library_(library), choice_(choice) {}

    /// Whether the user wants the list.
    bool run();

private:
    // Shared by display() and the page field, so that the mask and the field follow the same
    // condition.
    bool asksFirstPage() const { return choice_.toPrinter && choice_.numbered == 1; }
    void display() const;
    void addButtonPair(Form& form, int column, int firstCaption, int hotPosition, bool& upperChosen) const;
    void addPageFields(Form& form);
    TextItem familyField();
    TextItem marksField();
    ChoiceList marksList();

    Console& console_;
    const ProfileLibrary& library_;
    PrintChoice& choice_;
    std::optional<std::size_t> family_; // whose profiles are being marked
};

bool PrintSelection::run() {
    Eas_statusLine(console_);
    // The button pairs read their captions from this mask, so it has to be loaded before they are
    // added.
    rdmsk(console_, editorMasks, selectionMask);
    Form form{.display = [this] { display(); }, .pageHelp = printHelp, .pageRoutes = {{FieldExit::Up, Next::item(0)}}};
    addButtonPair(form, 10, 1, 6, choice_.toPrinter);
    addButtonPair(form, 48, 3, 2, choice_.wholeLibrary);
    addPageFields(form);
    form.add(familyField());
    form.add(marksField());
    const FieldExit exit = runForm(console_, form);
    // Any other exit, such as the PageUp route of the numbering field, means no list.
    return exit == FieldExit::Enter || exit == FieldExit::PageDown;
}

void PrintSelection::display() const {
    // The parts below depend on the choice; without this fill, those of the former choice would
    // stay on the screen.
    Lmfill(console_, changingArea);
    if (choice_.toPrinter)
        rdmsk(console_, editorMasks, numberingMask);
    if (asksFirstPage())
        rdmsk(console_, editorMasks, firstPageMask);
    if (!choice_.wholeLibrary)
        openWindow(console_, marksWindow, marksMask);
}

/// Two buttons, one above the other, of which either throws the switch. The current mask holds their captions.
void PrintSelection::addButtonPair(Form& form, int column, int firstCaption, int hotPosition, bool& upperChosen) const {
    for (const int line : {0, 1})
        form.add(Button{.cell = {6 + line, column},
                        .label = padded(msktxt(console_, firstCaption + line), buttonWidth),
                        .hotPosition = hotPosition,
                        .press =
                            [&upperChosen] {
                                upperChosen = !upperChosen;
                                return Next::item(0);
                            },
                        .down = [&upperChosen, line] { return upperChosen == (line == 0); }});
}

void PrintSelection::addPageFields(Form& form) {
    // The condition is a lambda because the printer switch can change while the form is running.
    NumberItem numbering = integerItem({.cell = {13, 24}, .format = "I1", .yesNo = true, .help = printHelp},
                                       choice_.numbered, [this] { return choice_.toPrinter; });
    numbering.routes = {{FieldExit::PageUp, Next::leave(FieldExit::PageUp)}};
    form.add(std::move(numbering));
    form.add(integerItem({.cell = {15, 21}, .format = "I4", .defaultValue = 1, .minimum = 0, .help = printHelp},
                         choice_.firstPage, [this] { return asksFirstPage(); }));
}

TextItem PrintSelection::familyField() {
    return {.field = {.cell = {12, 38},
                      .length = FamilyName::width,
                      .help = printHelp,
                      .list = familyChoices(library_, {10, 60}, visibleEntries)},
            .value = [this] { return family_ ? library_.families[*family_].header.name.trimmed() : ""; },
            .commit =
                [this](const std::string& name) {
                    family_ = findFamily(library_, name);
                    return Next::forward();
                },
            .shown = [this] { return !choice_.wholeLibrary; }};
}

TextItem PrintSelection::marksField() {
    return {.field = {.cell = {17, 38}, .length = ProfileName::width, .text = "  AUSWAHLMENU   ", .help = printHelp},
            .list = [this] { return family_ ? marksList() : ChoiceList{}; },
            .shown = [this] { return !choice_.wholeLibrary; },
            .editable = [this] { return family_ && !library_.families[*family_].profiles.empty(); }};
}

ChoiceList PrintSelection::marksList() {
    // A reference into choice_, which outlives the list, so that onMark stores each mark at once
    // and nothing has to be collected when the list closes.
    auto& marks = choice_.marks.at(*family_);
    ChoiceList list = profileChoices(library_.families[*family_], {10, 57}, visibleEntries);
    list.mode = ListMode::Marks;
    // An entry's index serves as the profile's place, which holds because profileChoices adds the
    // names in the family's order.
    for (std::size_t place = 0; place < list.entries.size(); ++place)
        list.entries[place].marked = marks.test(place);
    list.onMark = [&marks](int place, bool marked) { marks.set(place, marked); };
    return list;
}

/// Writes the list and hands it to the viewer, which starts the editor again when it is closed.
[[noreturn]] void Stkata_printList(Program& program, const ProfileLibrary& library, const PrintChoice& choice) {
    PrintStream& stream = program.print();
    stream.restart();
    listLibrary(stream, library, choice, program.identity().version, program.batch().pageNumber - 1);
    stream.save(libraryListFile);

    stream.setMode(choice.toPrinter ? PrintMode::Printer : PrintMode::Screen);
    // Reads the stored values and changes only the print mode, so that the others are written back
    // as they were read.
    BatchValues values = readBatchValues(program.paths());
    values.setPrintMode(stream.mode());
    writeBatchValues(program.paths(), values);
    Chai30_exitAndChain(program, nextProgram::libraryViewer);
}

} // namespace

void Stkat3(Program& program) {
    // Comes from the file and not from a working copy, so changes that have not been written back
    // are not listed.
    const ProfileLibrary library = readEditableLibrary();
    PrintChoice choice;
    RW_Page_dbs(1, &choice.numbered, &choice.firstPage);
    if (!PrintSelection(program.console(), library, choice).run())
        return;
    showWaitNotice(program.console());
    // Stores the page settings (0) that were fetched above (1), and only for the printer, since a
    // list for the screen does not use these fields.
    if (choice.toPrinter)
        RW_Page_dbs(0, &choice.numbered, &choice.firstPage);
    Stkata_printList(program, library, choice);
}

} // namespace vx
