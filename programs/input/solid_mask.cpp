// Mask 2 of a solid section: the table of parts beside the picture of the section.
#include "framework/fields/table.h"
#include "framework/masks/help_boxes.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/status_line.h"
#include "programs/input/input_masks.h"
#include "programs/input/shape_icons.h"
#include "programs/input/stress/stress_masks.h"
#include "section/solid/section_picture.h"
#include "section/solid/solid_input.h"

#include <utility>

namespace vx {
namespace {

// Lets the user edit the parts of a solid section in a table, with a picture and a row of shape
// icons beside it. `run` draws the screen, hangs callbacks into the table and hands control to it;
// the callbacks change the caller's input directly. A new type leads through `takeType` to
// `dimension`, which opens the window for the sizes and redraws the picture. Changes to the parts
// are also reported to the stress input, which refers to parts by number. A few members carry
// state from one callback to the next, and `check` decides whether the section is accepted.
constexpr int frameMask = 20;
constexpr int tableMask = 21;
constexpr int captionMask = 22;

constexpr HelpTopic nameHelp{-4};
constexpr HelpTopic typeHelp{-5};
constexpr HelpTopic placeHelp{-6};
constexpr HelpTopic materialHelp{-7};
constexpr int noSuchType = -8;
constexpr int noParts = -62;

// The table's columns.
constexpr int typeColumn = 0;
constexpr int yColumn = 1;

// Taken from the type of the stored name, so the field and the name have the same width.
constexpr int nameWidth = decltype(SolidSection::name)::width;
/// The entries of the material list that are not prestressing steel.
constexpr std::uint32_t notForRings = 0b1101;

/// A ring is the duct of a tendon, whatever was typed or stored.
void keepRingATendon(SolidPart& part) {
    // It runs when the mask opens, after a new type and after a typed material, so another
    // material entered for a ring is replaced at once.
    if (part.shape == SolidShape::Ring)
        part.setMaterial(Material::Tendon);
}

// Holds references into the `InputState`, so console, input and texts must outlive it. The
// callbacks capture `this`, so the object must stay in place while the table runs.
class SolidMask {
public:
    explicit SolidMask(const InputState& state)
        : console_(state.console), input_(state.input), section_(state.input.solid), texts_(state.texts),
          unit_(state.input.options.lengthUnit()), captions_(loadMask(solidMaskFile, captionMask)) {}

    FieldExit run();

private:
    int partCount() const { return static_cast<int>(section_.parts.size()); }
    SolidPart& part(int row) { return section_.parts.at(static_cast<std::size_t>(row)); }

    void drawFrame();
    void drawPicture() { drawSectionPanel(console_, section_, unit_); }
    void drawName();
    void addColumns();
    NumberColumn placeColumn(int column, float StoredPoint::*coordinate);
    ChoiceList materials(int row, int screenRow);
    void addButtons();

    void enter(int row);
    void askName();
    Next takeType(int row, float code);
    Next dimension(int row);
    Next clickIcon(const Jump& jump);
    void insert(int row);
    void remove(int row);
    Next check();

    Console& console_;
    SectionInput& input_;
    SolidSection& section_;
    const SolidInputTexts& texts_;
    LengthUnit unit_;
    CurrentMask captions_; // a copy, since the part window reads masks of its own
    Table table_;
    // Empty until `drawFrame`, because constructing the icons draws them and the masks must be on
    // the screen before that.
    std::optional<ShapeIcons> icons_;
    std::optional<SolidShape> clickedShape_; // on its way into the type field
    // The row entered last, so that moving within a row does not ask for the name again.
    std::optional<int> enteredRow_;
    bool appended_ = false;   // the part whose type is being taken is new
    bool completing_ = false; // the last part, appended, awaits its material
};

FieldExit SolidMask::run() {
    // Stored input may hold a ring with another material, so the rule is applied before the first
    // picture.
    std::ranges::for_each(section_.parts, keepRingATendon);
    drawFrame();
    table_.maxRows = maxSolidParts;
    table_.rowCount = [this] { return partCount(); };
    table_.insert = [this](int row) { insert(row); };
    table_.remove = [this](int row) { remove(row); };
    table_.buttons = texts_.rowButtons;
    table_.rowsChanged = [this] { drawPicture(); };
    // This replaces the whole form, so it must come before `addButtons`, whose buttons it would
    // otherwise discard.
    table_.form = {.check = [this] { return check(); },
                   .jumped = [this](const Jump& jump) { return clickIcon(jump); },
                   .pageHelp = typeHelp};
    addColumns();
    addButtons();
    awaitCompletion(table_, completing_);
    return tabelle_run(console_, table_);
}

void SolidMask::drawFrame() {
    Eas_statusLine(console_);
    rdmsk(console_, solidMaskFile, frameMask);
    drawPicture();
    rdmsk(console_, solidMaskFile, tableMask);
    // The layout is read from the mask just loaded, so this has to follow the table mask. The unit
    // symbols and the name below are placed by it.
    table_.layout = Tabpar(console_.mask());
    for (const int column : {14, 21})
        Fnw(console_, {table_.layout.firstRow - 2, column}, 2, texts_.unitSymbol(unit_));
    Lmtief(console_, {table_.layout.buttonRow, 66}, 2, "");
    drawName();
    icons_.emplace(console_);
}

// The two extra places are for the blank in front and one behind a name of full width.
void SolidMask::drawName() {
    Lmtief(console_, {table_.layout.buttonRow, 47}, nameWidth + 2, ' ' + section_.name.trimmed());
}

void SolidMask::addColumns() {
    table_.add(NumberColumn{.field = {.cell = {0, 7}, .format = "f2.0", .help = typeHelp},
                            .value = [this](int row) { return static_cast<float>(part(row).shape); },
                            .commit = [this](int row, float code) { return takeType(row, code); },
                            .entered = [this](int row) { enter(row); }});
    table_.add(placeColumn(10, &StoredPoint::y));
    table_.add(placeColumn(19, &StoredPoint::z));
    table_.add(TextColumn{.field = {.cell = {0, 28}, .length = 4, .help = materialHelp},
                          .value = [this](int row) { return std::string(part(row).materialText()); },
                          .commit =
                              [this](int row, const std::string& code) {
                                  // An unknown code leaves the material as it was, and the cursor
                                  // moves on all the same.
                                  if (const auto material = materialOf(code))
                                      part(row).setMaterial(*material);
                                  keepRingATendon(part(row));
                                  drawPicture();
                                  return Next::forward();
                              },
                          .list = [this](int row, int screenRow) { return materials(row, screenRow); },
                          .entered = [this](int row) { enter(row); }});
}

// Serves y and z alike; the member pointer says which. `value` converts to the unit on display and
// `commit` back to the stored one. The pointer is captured by copy because the callbacks live
// longer than this call.
NumberColumn SolidMask::placeColumn(int column, float StoredPoint::*coordinate) {
    return {.field = {.cell = {0, column}, .format = std::string(lengthFieldFormat(unit_)), .help = placeHelp},
            .value = [=, this](int row) { return shownLength(part(row).insertion.*coordinate, unit_); },
            .commit =
                [=, this](int row, float typed) {
                    part(row).insertion.*coordinate = storedLength(typed, unit_);
                    drawPicture();
                    return Next::forward();
                },
            .entered = [this](int row) { enter(row); }};
}

ChoiceList SolidMask::materials(int row, int screenRow) {
    ChoiceList list = rdpull(captions_, 1);
    // The list opens at the row being edited, but no lower than five rows above the buttons. With
    // buttons in row 20, a list for row 18 starts in row 15.
    list.origin.row = std::min(table_.layout.buttonRow - 5, screenRow);
    // In `notForRings` only bit 1 is clear, so one entry of the four stays open to a ring.
    if (part(row).shape == SolidShape::Ring)
        Pulloe(list, 'S', notForRings);
    return list;
}

void SolidMask::addButtons() {
    const auto add = [this](int column, std::string label, int hotPosition, std::function<Next()> press) {
        table_.form.add(Button{{table_.layout.buttonRow, column}, std::move(label), hotPosition, std::move(press)});
    };
    add(18, padded(captions_.msktxt(3), 15), 4, [this] {
        // On the free row below the last part there is nothing to size yet, so a part is appended
        // first.
        const int row = table_.cursor.row;
        if (row == partCount())
            table_.insert(row);
        return dimension(row);
    });
    add(37, padded(captions_.msktxt(1), 9), 6, [this] {
        askName();
        return Next::column(typeColumn);
    });
    add(69, texts_.redrawLabel, 2, [this] {
        drawPicture();
        return table_.cursor.column ? Next::column(typeColumn) : Next::stay();
    });
}

/// Until the section has a name, every further row asks for one.
void SolidMask::enter(int row) {
    // The exchange stands first so that the row is noted even when the other conditions fail.
    // Behind them it would be skipped, and a later move within the row could count as entering it.
    if (std::exchange(enteredRow_, row) != row && table_.cursor.column == typeColumn &&
        !input_.options.isOn(Option::NameEntered))
        askName();
    // The free row has no part yet and shows the free polygon. A clicked shape takes precedence
    // once; the exchange clears it.
    const SolidShape stored = row < partCount() ? part(row).shape : SolidShape::FreePolygon;
    icons_->Qs_kn1_highlight(std::exchange(clickedShape_, std::nullopt).value_or(stored));
}

// The inner block ends the life of the saved screen before `drawName` runs, so the new name is
// drawn on the restored mask and not beneath it.
void SolidMask::askName() {
    {
        const SavedScreen image(console_);
        const CellRect window{captions_.mskpar(5), captions_.mskpar(6), captions_.mskpar(7), captions_.mskpar(8)};
        Lmfens(console_, window);
        Lmtueb(console_, {window.row + 1, window.column + 2}, 18, captions_.msktxt(2));
        const std::string name = section_.name.trimmed();
        FieldResult<std::string> typed;
        // Any exit other than Enter or Escape opens the field again. Escape changes neither the
        // name nor the option, so the next row asks once more.
        do
            typed = Alfein(console_, {{window.row + 3, window.column + 4}, nameWidth, name, name, nameHelp});
        while (typed.exit != FieldExit::Enter && typed.exit != FieldExit::Escape);
        if (typed.exit == FieldExit::Enter) {
            section_.name = typed.value;
            input_.options.set(Option::NameEntered, true);
        }
    }
    drawName();
}

// The code is checked before anything is changed: an unknown one shows a help text and stays in
// the field.
Next SolidMask::takeType(int row, float code) {
    const bool isNew = std::exchange(appended_, false);
    const std::optional<SolidShape> shape = compute::solidShapeOf(static_cast<int>(code));
    if (!shape) {
        Pomoc_help(console_, noSuchType);
        return Next::stay();
    }
    // Confirming the type of an existing part keeps its dimensions. A new part must go on even if
    // the code equals its default shape, since its sizes have not been entered.
    if (*shape == part(row).shape && !isNew)
        return Next::forward();
    part(row).shape = *shape;
    // The dimensions belong to the old shape and mean nothing for the new one.
    part(row).dimensions = {};
    keepRingATendon(part(row));
    icons_->Qs_kn1_highlight(*shape);
    return dimension(row);
}

Next SolidMask::dimension(int row) {
    // The button reaches this point without `takeType`, so the mark of a new part is cleared here
    // as well.
    appended_ = false;
    // Rows count from 0 and the elements of the stress input from 1, hence `row + 1`.
    Qs_m2b_syncPoints(input_.stress, ElementChange::Reshaped, row + 1);
    Dic_fens(console_, part(row), row + 1, unit_);
    drawPicture();
    return Next::column(yColumn);
}

/// An icon puts its code into the type field, to be confirmed there.
Next SolidMask::clickIcon(const Jump& jump) {
    // The code can only be offered to the type field, so keys and clicks made in another column
    // have no effect.
    if (!jump.isClick() || table_.cursor.column != typeColumn)
        return Next::stay();
    clickedShape_ = ShapeIcons::shapeAt(jump.cell);
    return clickedShape_ ? Next::stay().offering(static_cast<float>(*clickedShape_)) : Next::stay();
}

void SolidMask::insert(int row) {
    // This must be read before the list grows. An appended part shifts no numbers, so the stress
    // input is told only of a part put in between: one inserted at row 1 turns parts 2 and 3 into
    // 3 and 4.
    appended_ = row == partCount();
    section_.parts.emplace(section_.parts.begin() + row);
    if (!appended_)
        Qs_m2b_syncPoints(input_.stress, ElementChange::Inserted, row + 1);
}

// `row` must be that of an existing part; the free row below the last has nothing to erase.
void SolidMask::remove(int row) {
    section_.parts.erase(section_.parts.begin() + row);
    Qs_m2b_syncPoints(input_.stress, ElementChange::Deleted, row + 1);
}

Next SolidMask::check() {
    // An empty table cannot be left this way: the help text appears and the cursor returns to the
    // type column.
    if (section_.parts.empty()) {
        Pomoc_help(console_, noParts);
        return Next::column(typeColumn);
    }
    // A refused section changes nothing of the stress input: the user may well put the part back.
    if (Qs_m2aze_checkParts(console_, section_))
        return Next::column(typeColumn);
    // Reached only with an accepted section, so a refused one leaves the reference length
    // unchanged.
    input_.noteExtents(Qs_m2aze_extents(section_));
    return Next::forward();
}

} // namespace

// The mask is a temporary that lives until `run` returns, which covers every use of its callbacks
// by the table.
FieldExit Qs_m2a(const InputState& state) {
    return SolidMask(state).run();
}

} // namespace vx
