// Mask 2 of a thin-walled section: the buttons of the three kinds beside the picture. The section itself is entered in
// the window of its kind.
#include "base/format.h"
#include "framework/fields/form.h"
#include "framework/masks/help_boxes.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "framework/shell/shell.h"
#include "programs/input/input_masks.h"
#include "programs/input/stress/stress_masks.h"
#include "section/thinwall/drawing.h"

namespace vx {
namespace {

// Of the input masks.
constexpr int frameMask = 40;
constexpr int labelMask = 41;
// Of the thin-walled masks.
constexpr std::array captionMasks{2, 3};
constexpr int bevelMask = 900;
constexpr int bevelLinesPerKind = 4;
constexpr int bevelFormatLine = 13;
constexpr int bevelWords = 10; ///< two cells, four pixel offsets, the colour and the kind

constexpr HelpTopic help{-2};
/// Of the thin-walled help: how many points and cut lines a change of the section has dropped.
constexpr int droppedEntries = -38;
/// Of the thin-walled help: how many points and cut lines leaving the mask with another kind has cleared.
constexpr int clearedByKind = -39;
constexpr int footRow = 23;

struct KindButton {
    ThinKind kind;
    CellRect area;
    int pictogramMask;
    Cell hotCell; ///< of the hot letter within the heading
    char hotLetter;
};

constexpr std::array<KindButton, 3> kindButtons{{{ThinKind::Rolled, {4, 62, 6, 16}, 4, {4, 67}, 'w'},
                                                 {ThinKind::Plates, {11, 62, 6, 16}, 5, {11, 67}, 's'},
                                                 {ThinKind::Rows, {18, 62, 6, 16}, 6, {18, 65}, 'G'}}};

/// The mask holds the edges of pressed buttons; a raised one has dark and light exchanged.
void drawBevel(Screen& screen, const CurrentMask& bevels, int line, bool pressed) {
    const std::vector<int> at = bevels.integers(line, bevelFormatLine, bevelWords);
    const int colour =
        pressed ? at[8] : static_cast<int>(Colour::BevelDark) + static_cast<int>(Colour::BevelLight) - at[8];
    Lmumra(screen, {at[0], at[1]}, {at[2], at[3]}, {at[4], at[5], at[6], at[7]}, static_cast<Colour>(colour),
           static_cast<RectStyle>(at[9]));
}

/// While the window of a kind is open, the points and cut lines are put aside, and a temporary save stores those that
/// leaving the window at that moment would keep: the record names no element that is gone, and loses none that is not.
class SaveAsLeft {
public:
    /// `kept` are the points and cut lines, and `before` the elements, as the window found them.
    SaveAsLeft(Console& console, SectionInput& input, const StressInput& kept, std::span<const ThinElement> before)
        : hook_(console.shell().hooks().save), outer_(hook_), input_(input), kept_(kept), before_(before) {
        Qs_m2b_syncPoints(input_.stress, ElementChange::AllReplaced);
        if (outer_)
            hook_ = [this] { save(); };
    }
    SaveAsLeft(const SaveAsLeft&) = delete;
    SaveAsLeft& operator=(const SaveAsLeft&) = delete;
    ~SaveAsLeft() { hook_ = outer_; }

private:
    void save() {
        Qs_m2b_keepOnMaterial(input_, kept_, before_);
        outer_();
        Qs_m2b_syncPoints(input_.stress, ElementChange::AllReplaced);
    }

    std::function<void()>& hook_;
    const std::function<void()> outer_;
    SectionInput& input_;
    const StressInput& kept_;
    std::span<const ThinElement> before_;
};

class ThinMask {
public:
    explicit ThinMask(const InputState& state)
        : console_(state.console), input_(state.input), section_(state.input.thin), thinInput_(state.thinInput),
          enteredKind_(section_.kind, input_.stress) {}

    FieldExit run();

private:
    void drawFrame();
    void Qs_m2bze_kindButtons();
    void Qs_m2bze_draw() { drawSectionPanel(console_, section_); }
    Next choose(ThinKind kind);
    Next edit(RolledStart start);
    bool isSound();
    void tellCleared();

    Console& console_;
    SectionInput& input_;
    ThinSection& section_;
    const ThinInput& thinInput_;
    EnteredKindPoints<ThinKind> enteredKind_;
};

FieldExit ThinMask::run() {
    drawFrame();
    Form form{
        .display =
            [this] {
                Qs_m2bze_draw();
                Qs_m2bze_kindButtons();
            },
        .check =
            [this] {
                const bool holesRefused = section_.kind == ThinKind::Rolled && !section_.rolledProfile.holes.empty();
                return isSound() ? Next::forward() : edit(holesRefused ? RolledStart::Holes : RolledStart::Fields);
            },
        .pageUpLeaves = true,
        .pageHelp = help};
    for (const KindButton& button : kindButtons)
        form.add(Button{.label = std::string(1, static_cast<char>(button.kind)),
                        .hotPosition = 1,
                        .press = [this, kind = button.kind] { return choose(kind); },
                        .area = button.area});
    form.add(Button{.cell = {footRow, 44}, .label = thinInput_.texts.inputLabel, .hotPosition = 2, .press = [this] {
                        return edit(RolledStart::Fields);
                    }});

    console_.setHelpBase(std::string(thinHelpBase));
    const FieldExit exit = runForm(console_, form);
    tellCleared();
    console_.setHelpBase(std::string(inputHelpBase));
    input_.noteExtents(Dun_vzei_extents(section_.elements()).box);
    return exit;
}

void ThinMask::drawFrame() {
    Eas_statusLine(console_);
    rdmsk(console_, solidMaskFile, frameMask);
    rdmsk(console_, solidMaskFile, labelMask);
    Lmtief(console_, {footRow, 4}, 20, msktxt(console_, 1));
    for (const int mask : captionMasks)
        rdmsk(console_, thinInputMasks, mask);
    for (const KindButton& button : kindButtons)
        Lmprin(console_, button.hotCell, 1, {&button.hotLetter, 1}, {Colour::HotLetter, Colour::Background});
}

void ThinMask::Qs_m2bze_kindButtons() {
    const CurrentMask bevels = loadMask(thinInputMasks, bevelMask);
    int line = 0;
    for (const KindButton& button : kindButtons) {
        const bool chosen = button.kind == section_.kind;
        for (int edge = 0; edge < bevelLinesPerKind; ++edge)
            drawBevel(console_, bevels, ++line, chosen);
        rdmsk(console_, thinInputMasks, button.pictogramMask);
        if (chosen)
            setpar(console_, 5, static_cast<int>(Colour::HotLetter));
        Lzeich(console_, {mskpar(console_, 1), mskpar(console_, 2)});
    }
    Lmtief(console_, {footRow, 25}, 18, ' ' + section_.name().trimmed());
}

Next ThinMask::choose(ThinKind kind) {
    if (kind != section_.kind)
        enteredKind_.switchKind(input_.stress, section_.kind, kind);
    section_.kind = kind;
    return Next::stay();
}

Next ThinMask::edit(RolledStart start) {
    const std::vector<ThinElement> before(section_.elements().begin(), section_.elements().end());
    const StressInput kept = input_.stress;
    {
        const SaveAsLeft saving(console_, input_, kept, before);
        if (section_.kind == ThinKind::Plates)
            Dun_styp(thinInput_, section_);
        else if (section_.kind == ThinKind::Rows)
            Dun_vtyp_input(thinInput_, section_);
        else
            Dun_wtyp(thinInput_, section_, start);
    }
    if (const DroppedEntries dropped = Qs_m2b_keepOnMaterial(input_, kept, before); dropped.total() > 0) {
        Qs_m2bze_draw(); // the message tells of the section as it now is
        help3(console_, droppedEntries, {{19, 29}, dropped.points}, {{19, 44}, dropped.cutLines});
    }
    return Next::stay();
}

/// Says how many points and cut lines the mask leaves behind with the kind it was entered with.
void ThinMask::tellCleared() {
    if (const DroppedEntries lost = enteredKind_.lostLeavingWith(section_.kind); lost.total() > 0)
        help3(console_, clearedByKind, {{19, 29}, lost.points}, {{19, 44}, lost.cutLines});
}

/// Shows the first complaint.
bool ThinMask::isSound() {
    if (section_.kind == ThinKind::Rows && !section_.rows.empty() && Dun_vtes(console_, section_))
        return false;
    const std::optional<ThinComplaint> complaint = checkThinSection(section_);
    if (complaint)
        showMessage(console_, complaint->message);
    return !complaint;
}

} // namespace

FieldExit Qs_m2b(const InputState& state) {
    return ThinMask(state).run();
}

} // namespace vx
