// The window of kind G: a scrolling table whose rows are plates or rolled profiles.
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "section/thinwall/drawing.h"
#include "section/thinwall/window_parts.h"

namespace vx {
namespace {

// Runs the table in which each row is either a plate or a rolled profile, with buttons for the
// section's name, a profile sketch and a picture of the whole. `RowTable` binds the table to
// `section.rows`, so edits reach the section directly. Its `run` fixes the order: the frame first,
// which yields the layout and the mask with the column offsets, then rows, columns and buttons,
// and last the table's own loop. The callbacks hold the `RowTable` by pointer and work while `run`
// is active.
constexpr int frameMask = 12;
constexpr int columnsMask = 13;
constexpr int nameMask = 14;
constexpr HelpTopic rowHelp{-20};

/// The parameters of `columnsMask` that hold the columns' offsets from the frame.
enum Offset { Kind = 6, Family, Name, Y, Z, Angle, Width, Thickness, Orientation, Holes };

/// Edits the section's name in a small window.
void Dun_vqna(Console& console, SectionName& name) {
    const auto image = Sarewin(console);
    Lmfens(console, {11, 28, 5, 24});
    rdmsk(console, thinInputMasks, nameMask);
    FieldResult<std::string> result;
    // Enter and Esc end the loop; after another exit the field starts again from the stored name,
    // and what was typed is lost. Esc leaves the name as it was.
    do
        result =
            Alfein(console, {.cell = {14, 32}, .length = SectionName::width, .text = name.trimmed(), .help = rowHelp});
    while (result.exit != FieldExit::Enter && result.exit != FieldExit::Escape);
    if (result.exit == FieldExit::Enter)
        name = result.value;
}

/// Shows the section in a window of its own until the page button is left.
void showRowPicture(const ThinInput& input, const ThinSection& section) {
    const auto image = Sarewin(input.console);
    Lmfens(input.console, largeWindow);
    Lmtumr(input.console, {3, 4}, {22, 76});
    drawThinPicture(input.console.plotter(), Winini(5, 5, 4, 3, ViewportKind::Mask), section.rows);
    // The picture is drawn once, before the loop. Up, Down and PgUp have no use here and just wait
    // for the next key; any other exit closes the window.
    FieldExit exit{};
    do
        exit = Endc(input.console).exit;
    while (exit == FieldExit::Up || exit == FieldExit::Down || exit == FieldExit::PageUp);
}

class RowTable {
public:
    RowTable(const ThinInput& input, ThinSection& section, TableMode mode)
        : input_(input), section_(section), rows_(section.rows), mode_(mode) {}

    void run();

private:
    void drawFrame();
    void addColumns();
    void addButtons();
    TextColumn kindColumn();
    NumberColumn familyColumn();
    TextColumn nameColumn();
    NumberColumn angleColumn();
    Next pressSketch();

    // The mask holds offsets, not screen columns: with the table's left edge at 2 and a parameter
    // of 7, the column is 9. It needs both the layout and `mask_`, which `drawFrame` sets.
    int columnOf(Offset offset) const { return table_.layout.left + mask_.mskpar(offset); }
    ChoiceList beside(ChoiceList list, int screenRow, int column) const {
        return placedBeside(std::move(list), screenRow, column, table_.layout.buttonRow);
    }
    /// Restricts a column to profile rows, and its input to the full table.
    auto forProfiles(auto column) const {
        // The conditions are asked anew for a given row, so changing its kind shows or hides these
        // cells without rebuilding the table.
        column.shown = [this](int row) { return rows_[row].rolled; };
        column.editable = [this](int) { return mode_ == TableMode::Full; };
        return column;
    }

    const ThinInput& input_;
    ThinSection& section_;
    std::vector<ThinElement>& rows_;
    TableMode mode_;
    CurrentMask mask_; // a copy, since the windows of the buttons read masks of their own
    Table table_{.maxRows = ThinSection::maxRows};
    bool completing_ = false; // the last row, started on the empty row, awaits its last field
};

void RowTable::run() {
    Console& console = input_.console;
    const auto image = Sarewin(console);
    // Comes before the columns and buttons, whose places are worked out from the layout and mask
    // that it stores.
    drawFrame();
    bindRows(table_, rows_, defaultRolledElement(input_.directory), mode_, input_.texts);
    addColumns();
    addButtons();
    awaitCompletion(table_, completing_);
    // Captures the local `console` by reference, which holds because `tabelle_run` returns before
    // `run` does. Writing the name here makes a name changed by its button appear at the next
    // display.
    table_.form.display = [&] {
        Lmtief(console, {table_.layout.buttonRow, table_.layout.left + 24}, 22, " " + section_.sectionNameG.trimmed());
    };
    table_.form.check = [&] { return resumeAt(Dun_vtes(console, section_)); };
    table_.form.pageHelp = rowHelp;
    tabelle_run(console, table_);
}

void RowTable::drawFrame() {
    Console& console = input_.console;
    Lmfens(console, largeWindow);
    rdmsk(console, thinInputMasks, frameMask);
    // The layout must be taken while the frame's mask is current, because the next `rdmsk`
    // replaces it. `mask_` then keeps the second mask, with the offsets, captions and choice
    // lists.
    table_.layout = Tabpar(console.mask());
    rdmsk(console, thinInputMasks, columnsMask);
    mask_ = console.mask();
    // The line number is the unit number, so lengths in cm take text 2.
    Fnw(console, {table_.layout.firstRow - 2, table_.layout.left + 1}, 65, mask_.msktxt(section_.unitNumber()));
    if (mode_ == TableMode::ValuesOnly)
        Lmtief(console, {table_.layout.buttonRow, table_.layout.left + 2}, 11, "");
}

void RowTable::addColumns() {
    const ElementColumns columns{input_, section_, rows_, rowHelp};
    // The kind column does without `forProfiles`, since plate rows need it too; it carries the
    // same rule for editing itself.
    table_.add(kindColumn());
    table_.add(forProfiles(familyColumn()));
    table_.add(forProfiles(nameColumn()));
    // The index is kept because the thickness column is given a step back to this one.
    const int yIndex = table_.add(columns.position(columnOf(Y), &ThinElement::posY));
    table_.add(columns.position(columnOf(Z), &ThinElement::posZ));
    table_.add(forProfiles(angleColumn()));
    table_.add(columns.width(columnOf(Width)));
    table_.add(columns.thickness(columnOf(Thickness), Next::column(yIndex)));
    table_.add(columns.orientation(columnOf(Orientation), rdpull(mask_, 2), mode_));
    table_.add(columns.holes(columnOf(Holes)));
}

void RowTable::addButtons() {
    // This helper is used up within the method, so it may capture by reference. The actions passed
    // to it outlive the method and therefore capture `this`.
    const auto add = [&](int offset, std::string label, std::function<Next()> press) {
        table_.form.add(
            Button{{table_.layout.buttonRow, table_.layout.left + offset}, std::move(label), 2, std::move(press)});
    };
    add(14, columns(mask_.msktxt(4), 1, 9), [this] {
        Dun_vqna(input_.console, section_.sectionNameG);
        return Next::stay();
    });
    add(47, input_.texts.sketchLabel, [this] { return pressSketch(); });
    add(61, input_.texts.redrawLabel, [this] {
        showRowPicture(input_, section_);
        return Next::stay();
    });
}

TextColumn RowTable::kindColumn() {
    return {.field = {.cell = {0, columnOf(Kind)}, .length = 1, .help = rowHelp},
            .value = [this](int row) { return std::string(1, rows_[row].kindLetter()); },
            .commit =
                [this](int row, const std::string& letter) {
                    // Any letter but B, in either case, makes the row a profile: "b" gives a
                    // plate, "W" a profile. `setRolled` resets angle and holes on a real change,
                    // so entering the same kind again loses nothing.
                    rows_[row].setRolled(!equalsIgnoringCase(letter, "B"));
                    return Next::forward();
                },
            .list = [this](int, int screenRow) { return beside(rdpull(mask_, 1), screenRow, columnOf(Kind) + 3); },
            .editable = [this](int) { return mode_ == TableMode::Full; }};
}

NumberColumn RowTable::familyColumn() {
    return {.field = {.cell = {0, columnOf(Family)}, .format = "f2.0", .help = rowHelp},
            .value = [this](int row) { return static_cast<float>(familyNumber(input_.directory, rows_[row])); },
            .commit = [this](int row,
                             float typed) { return Next::stayIf(!takeFamily(input_, section_, rows_[row], typed)); },
            .list =
                [this](int, int) {
                    // Hangs from the table's first row whatever row the cursor is on, unlike the
                    // other lists, which open beside the cursor's row.
                    return familyList(input_.directory, {table_.layout.firstRow, columnOf(Family) + 4});
                }};
}

TextColumn RowTable::nameColumn() {
    return {.field = {.cell = {0, columnOf(Name)}, .length = ProfileName::width, .help = rowHelp},
            .value = [this](int row) { return rows_[row].elementName.trimmed(); },
            .commit =
                [this](int row, const std::string& name) {
                    const auto choice = chooseByName(input_, rows_[row], name);
                    // Without a choice the row keeps its profile and the cursor stays. With one,
                    // `take` decides what is reset: another profile of the same family and shape
                    // kind keeps the row's angle and holes.
                    if (choice)
                        rows_[row].take(*choice);
                    return Next::stayIf(!choice);
                },
            .list =
                [this](int row, int screenRow) {
                    return beside(profileList(profileNames(input_.directory, rows_[row]), {}), screenRow,
                                  columnOf(Name) + 18);
                }};
}

NumberColumn RowTable::angleColumn() {
    return {.field = {.cell = {0, columnOf(Angle)}, .format = "f3.0", .help = rowHelp},
            .value = [this](int row) { return rows_[row].angle; },
            .commit =
                [this](int row, float angle) {
                    rows_[row].angle = angle;
                    return Next::forward();
                },
            .list =
                [this](int row, int screenRow) {
                    ChoiceList angles = rdpull(mask_, 3);
                    // The angles on offer depend on this row's family, so the list is read from
                    // the mask afresh and then cut down.
                    restrictAngles(angles, rows_[row].profile.family.words.angleChoice);
                    return beside(std::move(angles), screenRow, columnOf(Angle) + 5);
                }};
}

Next RowTable::pressSketch() {
    const auto row = static_cast<std::size_t>(table_.cursor.row);
    // The cursor can stand on the empty row below the last element: with 3 rows, indexes 0 to 2
    // exist and 3 is refused. A negative row would turn into a huge number by the cast and be
    // refused too. This test must precede any access to the row.
    if (row >= rows_.size())
        return refuse(input_.console, ThinMessage::NoSuchRow);
    if (!rows_[row].rolled)
        return refuse(input_.console, ThinMessage::PlateHasNoPicture);
    showProfileSketch(input_, rows_[row].profile);
    return Next::stay();
}

} // namespace

void Dun_vtyp_input(const ThinInput& input, ThinSection& section, TableMode mode) {
    // A new `RowTable` for each call, so the cursor, columns and completion flag start afresh.
    RowTable(input, section, mode).run();
}

} // namespace vx
