// The section input program `sxv1`: its identity and its loop.
#include "programs/input/input_program.h"

#include "framework/startmask/opening.h"
#include "framework/startmask/start_mask.h"
#include "platform/os/files.h"
#include "programs/input/input_sequence.h"
#include "programs/input/listing/input_file.h"
#include "programs/input/listing/input_listing.h"

namespace vx {
namespace {

constexpr ProgramState profileLibrary{9};

ProgramIdentity identity() {
    return {.code = "K.503",
            .title = "QUERSCHNITTSWERTE",
            .version = "4.50m",
            .date = "17.09.1995",
            .relatedCodes = {"K.503"},
            .programFiles = {"sxv1.EXE", "sxv2.EXE", "sxv3.EXE"}};
}

class InputProgram {
public:
    explicit InputProgram(const Invocation& invocation)
        : program_(identity(), invocation), positionName_(invocation.soleArgument()) {
        program_.shell().hooks().save = [this] { Ippa(); };
    }

    [[noreturn]] void run();

private:
    std::optional<std::string_view> carryOut(ProgramState state);
    bool takeInput();
    void printListing();
    StoreResult store(StoreKind kind);
    /// Saves the input as it is, unchecked.
    void Ippa() { store(StoreKind::Temporary); }

    Program program_;
    std::optional<std::string> positionName_; // from the command line
    SectionInput input_;
};

void InputProgram::run() {
    const std::array extraChoices{ExtraChoice{profileLibrary, " Profilbibliothek          9 "}};
    for (std::optional<std::string_view> successor;;) {
        const ProgramState state = positionName_ ? Modifi(program_, *positionName_) : Mask(program_, extraChoices);
        try {
            successor = carryOut(state);
        } catch (const Error& error) {
            // A file that cannot be read or written, an installed one included (a damaged mask, format, font or
            // picture): as if the user had left, so that what was typed can still be saved, and other positions can
            // be opened.
            showError(error.what());
            program_.input().result = FieldExit::Escape;
        }
        if (successor)
            Chai30_exitAndChain(program_, *successor);
    }
}

/// Returns the next-program field when this program is to end.
std::optional<std::string_view> InputProgram::carryOut(ProgramState state) {
    if (state == profileLibrary)
        return "STKAT_N.EXE sxv1.exe";
    switch (state) {
    case ProgramState::None:
        return "START";
    case ProgramState::NewPosition:
    case ProgramState::NewFromMemory:
    case ProgramState::ChangePosition:
        if (takeInput() && positionName_ && state == ProgramState::ChangePosition)
            return " ";
        return std::nullopt;
    case ProgramState::BatchRun:
        return "sxv0";
    case ProgramState::PrintListing:
        printListing();
        return "AUSG.EXE";
    default:
        return std::nullopt;
    }
}

/// False when the user has left without storing.
bool InputProgram::takeInput() {
    InputSequence sequence(program_, input_);
    FieldExit exit = sequence.Sxve();
    while (isAccepted(exit) && store(StoreKind::Final) != StoreResult::Stored)
        exit = sequence.resume();
    program_.input().result = exit;
    return isAccepted(exit);
}

StoreResult InputProgram::store(StoreKind kind) {
    try {
        Sxvs(program_, input_);
    } catch (const os::FileError& error) {
        showError(error.what());
        return StoreResult::Failed;
    }
    if (kind == StoreKind::Final)
        os::removeFiles(chosenProfilesFile);
    return Pabspr(program_, kind);
}

void InputProgram::printListing() {
    PrintStream& stream = program_.print();
    stream.restart();
    program_.position().outputCounter() = 0;
    Sxvi(program_, ListingMode::Alone);
    stream.Zeilzn(PrintCommand::EndList);
    stream.save(program_.project().positionFile(program_.position().number, fileKind::list));
}

} // namespace

void Sxv1(const Invocation& invocation) {
    InputProgram(invocation).run();
}

} // namespace vx
