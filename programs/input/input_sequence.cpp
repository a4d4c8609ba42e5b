// The order of the input masks, and the chooser that leads into it when a position is changed.
#include "programs/input/input_sequence.h"

#include "framework/fields/field.h"
#include "framework/masks/masks.h"
#include "framework/screen/status_line.h"
#include "programs/input/input_masks.h"
#include "programs/input/listing/input_file.h"
#include "programs/input/stress/stress_masks.h"

namespace vx {
namespace {

constexpr int chooserMask = 6;
constexpr int notStoredMask = 7; // a note below the chooser
constexpr HelpTopic chooserHelp{-3};
/// The chooser's number of the output options, under which a temporary save notes that mask too.
constexpr int outputEntry = 3;

/// Asks for an entry of the chooser. Of a position that was saved half done, only `preset` and the entries up to the
/// mask of that save can be taken, so that no unchecked section is stored as complete.
FieldResult<float> SXVMS0(Program& program, int preset, bool storeFailed) {
    Console& console = program.console();
    Eas_statusLine(console);
    rdmsk(console, solidMaskFile, chooserMask);
    const auto value = static_cast<float>(preset);
    NumberField field{.format = "f1.0",
                      .value = value,
                      .defaultValue = value,
                      .help = chooserHelp,
                      .list = rdpull(console.mask(), 1)};
    field.cell = field.list.origin;
    field.list.arrowsLeave = true; // Down takes the number preset, Up asks again
    if (storeFailed)
        rdmsk(console, solidMaskFile, notStoredMask);
    if (const Position& position = program.position(); position.isTemporary())
        for (ChoiceEntry& entry : field.list.entries)
            entry.disabled = entry.value > static_cast<float>(std::max(position.savedAtMask(), preset));

    program.shell().menufont_enableSaveItem(false);
    showField(console, field);
    FieldResult<float> result;
    do
        result = Numein(console, field);
    while (result.jump || result.exit == FieldExit::PageDown || result.exit == FieldExit::Up ||
           result.exit == FieldExit::PageUp);
    program.shell().menufont_enableSaveItem(true);
    Eas_statusLine(console);
    return result;
}

} // namespace

InputSequence::InputSequence(Program& program, SectionInput& input)
    : program_(program), input_(input), thinInput_{program.console()}, texts_(solidInputTexts()) {
    program.console().setHelpBase(std::string(inputHelpBase));
    // A new section starts from the defaults; the display formats are those of the section before it, until mask 1
    // is left forward.
    SectionInput empty{.mark = input.mark, .options = input.options};
    Qs_ini(empty.options);
    Qs_abmes(empty.thin.display, empty.options[RealWord::LengthFactor]);
    Dun_ini(thinInput_, empty.thin);
    if (program.state() == ProgramState::ChangePosition)
        input = Sxvl(program);
    else if (program.state() == ProgramState::NewPosition)
        input = empty;
}

FieldExit InputSequence::Sxve() {
    return walk(program_.state() == ProgramState::ChangePosition ? choose(Step::Materials) : Step::Materials);
}

FieldExit InputSequence::resume() {
    storeFailed_ = true;
    return walk(choose(Step::Store));
}

FieldExit InputSequence::walk(Step step) {
    while (step != Step::Leave && step != Step::Store) {
        exit_ = show(step);
        if (exit_ == FieldExit::Escape)
            break;
        const int direction = exit_ == FieldExit::PageUp || exit_ == FieldExit::Up ? -1 : 1;
        do
            step = static_cast<Step>(static_cast<int>(step) + direction);
        while (isPassedOver(step));
        if (step == Step::Store && program_.state() == ProgramState::ChangePosition)
            step = choose(Step::Store);
    }
    return exit_;
}

bool InputSequence::isPassedOver(Step step) const {
    return step >= Step::LoadCases && step <= Step::CutLines && !input_.options.withStresses();
}

FieldExit InputSequence::show(Step step) {
    program_.input().mask = step == Step::Output ? outputEntry : static_cast<int>(step);
    const InputState state{program_.console(), input_, thinInput_, texts_};
    switch (step) {
    case Step::Materials:
        return Qs_m1(state);
    case Step::Section:
        return input_.options.isSolid() ? Qs_m2a(state) : Qs_m2b(state);
    case Step::LoadCases:
        return Qs_m3(state);
    case Step::Points:
        return Qs_m4(state);
    case Step::CutLines:
        return Qs_m5(state);
    default:
        return Qs_m6os(state);
    }
}

InputSequence::Step InputSequence::choose(Step preset) {
    constexpr std::array entries{Step::Materials, Step::Section, Step::Output, Step::Store};
    const int number = static_cast<int>(std::ranges::find(entries, preset) - entries.begin()) + 1;
    const auto choice = SXVMS0(program_, number, storeFailed_);
    exit_ = choice.exit;
    return exit_ == FieldExit::Escape ? Step::Leave : entries.at(static_cast<std::size_t>(choice.value) - 1);
}

} // namespace vx
